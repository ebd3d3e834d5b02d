/*
 * Lets code play through the interface as a player would: objects are found by path in the current
 * layout, checked for reach, and given input. Input is fed to the interface first and the game
 * then steps to act on it. SetKey and SetStick leave that step to the caller, while taps, key
 * presses and typing take their own.
 */
#include <fmt/format.h>

#include "dev/driver.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

using ui::Interface;
using ui::LayoutNode;

constexpr int kTapFinger = 1;

std::string NumberedName(const Entity& entity) {
    int number = 1;
    if (const Ref<Entity> parent = entity.Parent()) {
        // Counts the earlier siblings of the same name and stops at the entity itself, compared by
        // address. The third "Slot" becomes "Slot#3", and the first stays plain "Slot".
        for (int i = 0; &parent->Child(i) != &entity; ++i) number += parent->Child(i).Name() == entity.Name();
    }
    return number == 1 ? entity.Name() : fmt::format("{}#{}", entity.Name(), number);
}

std::string NumberedPath(const Entity& entity) {
    const Ref<Entity> parent = entity.Parent();
    return (parent ? NumberedPath(*parent) + "/" : "") + NumberedName(entity);
}

// Matches from the last name upwards: "Bag/Slot#3" needs an entity numbered "Slot#3" whose parent
// matches "Bag". A first child is never written with "#1", so a path that says so finds nothing.
bool PathEndsWith(const Entity& entity, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::string_view last = path.substr(slash + 1);
    // The prefix test is cheap and spares most entities the count of their siblings.
    if (!last.starts_with(entity.Name()) || last != NumberedName(entity)) return false;
    return slash == path.npos || (entity.Parent() && PathEndsWith(*entity.Parent(), path.substr(0, slash)));
}

// The centre of the object, if a finger there reaches a control on it, in it or around it.
std::optional<Vec2> TapPoint(const ui::LayoutTree& tree, const LayoutNode* node) {
    if (!node) return std::nullopt;
    const Vec2 centre = node->ToScreen(node->box.Center());
    const ui::Control* hit = tree.ControlAt(centre);
    if (!hit || !hit->interactable) return std::nullopt;
    // A control inside the object will do, such as the button of a panel. One around it will do
    // only if the object is no control itself, such as the caption of a button.
    const bool related =
        hit->GetEntity().IsWithin(*node->entity) || (!node->control && node->entity->IsWithin(hit->GetEntity()));
    return related ? std::optional(centre) : std::nullopt;
}

std::string OnOneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace

Ref<Entity> Driver::FindVisible(const std::string& path) {
    const ui::LayoutTree& tree = Interface::Get().Layout(true);
    Ref<Entity> found;
    // Walks the nodes from the last to the first, so the foremost match is met first.
    for (auto node = tree.Nodes().rbegin(); node != tree.Nodes().rend(); ++node) {
        if (!PathEndsWith(*(*node)->entity, path)) continue;
        if (TapPoint(tree, *node)) return (*node)->entity;
        // Remembers the foremost match that is not fully transparent, but keeps looking, since a
        // match further back that can be tapped is preferred.
        if (!found && (*node)->look.tint.a > 0) found = (*node)->entity;
    }
    return found;
}

bool Driver::IsVisible(const std::string& path) {
    return static_cast<bool>(FindVisible(path));
}

bool Driver::CanTap(const std::string& path) {
    const Ref<Entity> control = FindVisible(path);
    return control && CanTap(*control);
}

bool Driver::CanTap(const Entity& control) {
    const ui::LayoutTree& tree = Interface::Get().Layout();
    return TapPoint(tree, tree.Find(control)).has_value();
}

void Driver::Tap(const std::string& path) {
    const Ref<Entity> control = FindVisible(path);
    if (!control) throw DriverError(fmt::format("{} is not on screen", path));
    Tap(*control);
}

void Driver::Tap(const Entity& control) {
    const ui::LayoutTree& tree = Interface::Get().Layout();
    const LayoutNode* node = tree.Find(control);
    const std::optional<Vec2> point = TapPoint(tree, node);
    if (!point) {
        // Looks for whatever lies at the object's centre, to tell the three failures apart:
        // nothing there, the object itself but not usable, or something else on top, which is
        // named.
        const LayoutNode* cover = node ? tree.HitAt(node->ScreenBox().Center()) : nullptr;
        const std::string reason = !cover          ? "out of reach"
                                   : cover == node ? "switched off"
                                                   : "under " + NumberedPath(*cover->entity);
        throw DriverError(fmt::format("{} is {}", NumberedPath(control), reason));
    }
    // Down and up go into separate frames, so a tap costs two steps. Both use the point found at
    // the start, even if the control moves in between.
    for (const Touch::Kind kind : {Touch::Kind::Down, Touch::Kind::Up}) {
        InputFrame input;
        input.touches = {{kTapFinger, kind, *point}};
        Interface::Get().Feed(input);
        Step();
    }
}

void Driver::Until(const std::string& path, float limitSeconds) {
    if (!WaitUntil([&] { return IsVisible(path); }, limitSeconds))
        throw DriverError(fmt::format("{} did not appear", path));
}

void Driver::TapWhenReady(const std::string& path, float limitSeconds) {
    // Not while it slides in, or the finger would come up beside it.
    std::optional<ui::Box> before;
    const auto atRest = [&] {
        std::optional<ui::Box> box;
        if (const Ref<Entity> control = FindVisible(path); control && CanTap(*control)) {
            box = Interface::Get().Layout().Find(*control)->ScreenBox();
        }
        // Keeps this frame's box for the next test. A frame in which the control is out of reach
        // stores none, so two good frames in a row are needed again.
        const auto last = std::exchange(before, box);
        // At rest means that the centre moved by less than one unit since the last frame.
        return box && last && glm::distance(box->Center(), last->Center()) < 1;
    };
    // A timeout is not reported here, because Tap then throws with the exact reason.
    WaitUntil(atRest, limitSeconds);
    Tap(path);
}

void Driver::ScrollTo(const Entity& object) {
    constexpr int kMostNotches = 400;
    // The limit ends the loop for a list that cannot bring the object into view. The caller is not
    // told.
    for (int notch = 0; notch < kMostNotches; ++notch) {
        const LayoutNode* node = Interface::Get().Layout().Find(object);
        // Also returns when the object has no place in the layout, as there is nothing to scroll
        // towards.
        if (!node || node->clip.Contains(node->ScreenBox().Center())) return;
        const Vec2 away = node->ScreenBox().Center() - node->clip.Center();
        // The list is taken to run sideways if the object lies at least half the visible width
        // from the middle. With a width of 300, that is 150 or more.
        const bool beside = std::abs(away.x) >= node->clip.Size().x / 2;
        InputFrame input;
        input.mouse = node->clip.Center();
        input.wheel = (beside ? away.x : away.y) > 0 ? -1 : 1;
        Interface::Get().Feed(input);
        input = {};
        // Moves the pointer off the list again before the step, so that it does not stay hovering
        // there.
        input.mouse = Vec2(-1);
        Interface::Get().Feed(input);
        Step();
    }
}

void Driver::PressKey(Key key) {
    // Each half gets its own step, so the game sees the key held for one frame.
    for (const bool down : {true, false}) {
        SetKey(key, down);
        Step();
    }
}

void Driver::SetKey(Key key, bool down) {
    InputFrame input;
    input.keys = {{key, down}};
    Interface::Get().Feed(input);
}

void Driver::SetStick(Vec2 direction) {
    InputFrame input;
    input.lean = direction;
    Interface::Get().Feed(input);
}

void Driver::Type(const std::string& text) {
    InputFrame input;
    input.typed = text;
    Interface::Get().Feed(input);
    Step();
}

std::vector<ScreenItem> Driver::Controls() {
    std::vector<ScreenItem> items;
    for (const ui::Control* control : Interface::Get().ReachableControls()) {
        Entity& entity = control->GetEntity();
        // The first text found in the control serves as its label, and a control without text,
        // such as an icon, gets an empty one.
        const Ref<ui::Text> label = entity.GetInChildren<ui::Text>();
        items.push_back({entity, NumberedPath(entity), label ? OnOneLine(label->PlainText()) : ""});
    }
    return items;
}

std::vector<ScreenItem> Driver::Texts() {
    std::vector<ScreenItem> items;
    const ui::LayoutTree& tree = Interface::Get().Layout(true);
    for (const LayoutNode* node : tree.Nodes()) {
        const Ref<ui::Text> text = node->entity->Get<ui::Text>();
        // Leaves out texts that are disabled, empty or fully transparent, which a player could not
        // read.
        if (!text || !text->IsEnabled() || text->GetText().empty() || text->color.a <= 0) continue;
        if (!node->IsInSight() || tree.IsUnderAWindow(*node)) continue;
        items.push_back({node->entity, NumberedPath(*node->entity), OnOneLine(text->PlainText())});
    }
    return items;
}

}  // namespace ember
