/*
 * Inspects the interface and words each fault as one line of text, leaving it to the caller to log
 * or ignore them. The wiring audit walks an entity tree, hidden objects included; the others read
 * the nodes of the current layout, so their answer holds only for the moment of the call. Those
 * compare nodes with their parents, their clip or one another, and mostly pass over what is fully
 * transparent. An empty result means that no fault was found. The text sizes are measurements and
 * carry no verdict.
 */
#include "dev/interface_audit.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"
#include "platform/ui/text/font_library.h"

namespace ember {
namespace {

// In the units of the design, not in pixels. Letters of exactly this size still pass.
constexpr float kSmallestFont = 11;
// How far a box may stand out on a side before it counts as hanging out.
constexpr float kOverhang = 2;

// An empty name stands for an image without a sprite, which is allowed.
bool HasUnknownSprite(const ui::Image& image) {
    return !image.sprite.empty() && !ui::SpriteExists(image.sprite);
}

// One side beyond the tolerance is enough. In an outer box from 0 to 100, an inner one from -1 to
// 102 passes, and one that reaches 103 does not.
bool HangsOut(const ui::Box& inner, const ui::Box& outer) {
    return glm::any(glm::lessThan(inner.min, outer.min - kOverhang)) ||
           glm::any(glm::greaterThan(inner.max, outer.max + kOverhang));
}

// Its own cap first: a control may hold another's, as a class tab holds the cap of its padlock.
bool ShowsItsKey(const ui::Control& control) {
    Ref<Entity> cap = control.GetEntity().Find("Key");
    if (!cap) cap = control.GetEntity().FindDescendant("Key");
    // A cap that exists but is switched off counts as no cap, since the player cannot see it.
    return cap && cap->IsActive();
}

// Finds the nearest scroll view above the node, or null. The node's own scroller is not
// considered, so a list nested in another belongs to the outer one.
const ui::ScrollView* ScrollerAround(const ui::LayoutNode& node) {
    for (const ui::LayoutNode* above = node.parent; above; above = above->parent) {
        if (above->scroller) return above->scroller;
    }
    return nullptr;
}

// Climbs until a parent scrolls; the root has no parent and ends the search with false.
bool IsScrolled(const ui::LayoutNode& node) {
    return node.parent && (node.parent->scroller || IsScrolled(*node.parent));
}

// Inside a plate that cuts off what it holds while it unrolls or folds up, as a toast does: caught in mid-motion, it
// shows part of its words on purpose.
bool IsUnrolling(const ui::LayoutNode& node) {
    const ui::LayoutNode* plate = node.parent;
    if (!plate) return false;
    const Vec3 scale = plate->entity->LocalScale();
    // Both conditions are needed: a plate that clips but has its full scale is at rest, and one
    // that is small but does not clip hides nothing.
    const bool folded = plate->rect && plate->rect->clips && (scale.x < 1 || scale.y < 1);
    // The plate may be several levels up, so the search goes on to the root.
    return folded || IsUnrolling(*plate);
}

// A canvas that keeps its height has larger units than the design's on a screen narrower than 16:9.
float DesignUnitsPerUnit(const ui::LayoutNode& node) {
    const Ref<ui::Canvas> canvas = node.entity->GetInParents<ui::Canvas>();
    // At least 1 each way, so that a window without a size does not lead to a division by zero.
    const Vec2 screen = glm::max(Global<Screen>().Size(), 1.0f);
    // A default canvas stands for the design's scaling. If this canvas scales by 0.9 where the
    // default gives 0.6, each unit counts as 1.5, and letters of 8 units as 12. Without a canvas
    // the units are taken as they are.
    return canvas ? canvas->Scale(screen) / ui::Canvas().Scale(screen) : 1;
}

}  // namespace

std::vector<std::string> WiringFaults(Entity& root) {
    std::vector<std::string> faults;
    for (const Ref<ui::Control>& control : root.GetAllInChildren<ui::Control>(true)) {
        if (!control->IsBound()) faults.push_back(control->GetEntity().Path() + " is bound to nothing");
    }
    for (const Ref<ui::Image>& image : root.GetAllInChildren<ui::Image>(true)) {
        if (HasUnknownSprite(*image))
            faults.push_back(fmt::format("{} has the unknown sprite {}", image->GetEntity().Path(), image->sprite));
    }
    for (const Ref<LocalizedLabel>& label : root.GetAllInChildren<LocalizedLabel>(true)) {
        // A label with compose set makes its own text, so its key need not be in the table.
        if (!label->compose && !LocalizationText::HasText(label->key))
            faults.push_back(fmt::format("{} has the unknown key {}", label->GetEntity().Path(), label->key));
    }
    return faults;
}

std::vector<std::string> ContentFaults() {
    std::vector<std::string> faults;
    for (const ui::LayoutNode* node : ui::Interface::Get().Layout(true).Nodes()) {
        for (const ui::Element* element : node->elements) {
            if (const auto* image = dynamic_cast<const ui::Image*>(element); image && HasUnknownSprite(*image)) {
                faults.push_back(fmt::format("{} shows the unknown sprite {}", node->entity->Path(), image->sprite));
            }
            const auto* text = dynamic_cast<const ui::Text*>(element);
            if (!text) continue;
            const std::string& shown = text->GetText();
            // Both marks betray a text that was not completed: "No Text" stands where a text is
            // missing, and "{0}" where a value was not put in. "Level {0}" is reported, "Level 12"
            // is not.
            const bool unfinished = shown.find("No Text") != shown.npos || shown.find("{0}") != shown.npos;
            if (unfinished || !ui::MissingGlyphs(shown, LocalizationText::GetLanguage()).empty()) {
                faults.push_back(fmt::format("{} shows \"{}\"", node->entity->Path(), shown));
            }
        }
    }
    return faults;
}

std::vector<std::string> NameClashes() {
    // Holds a plain pointer to the control, which is good only while this call runs over the
    // living interface.
    struct Seen {
        std::string key;
        const Entity* control;
    };
    std::vector<std::string> faults;
    std::map<std::string, Seen> firstByWording;
    const ui::LayoutTree& tree = ui::Interface::Get().Layout();
    for (const ui::LayoutNode* node : tree.Nodes()) {
        // Leaves out what cannot be confused at this moment: transparent controls, those out of
        // sight and those with a window over them.
        if (!node->control || node->look.tint.a <= 0 || !node->IsInSight() || tree.IsUnderAWindow(*node)) continue;
        const Entity& control = node->control->GetEntity();
        const Ref<ui::Text> text = control.GetInChildren<ui::Text>();
        const Ref<LocalizedLabel> label = text ? text->Sibling<LocalizedLabel>() : nullptr;
        // A composed label has no fixed key to compare, and an empty one reads like nothing.
        if (!label || label->compose || text->PlainText().empty()) continue;
        // An entry already there is left as it is, so later controls are compared with the first
        // of that wording and not with each other.
        const auto [first, isFirst] =
            firstByWording.try_emplace(text->PlainText(), label->prefix + label->key, &control);
        // The rows of a list repeat their buttons, each beside what it is for.
        const bool repeated = first->second.control->Name() == control.Name();
        // Two controls that read "Skills" from one key are the same thing offered twice; from two
        // keys they are different things that look alike.
        if (!isFirst && !repeated && first->second.key != label->prefix + label->key) {
            faults.push_back(
                fmt::format("{} and {} both read \"{}\"", first->second.control->Path(), control.Path(), first->first));
        }
    }
    return faults;
}

std::vector<std::string> KeyFaults() {
    std::vector<std::string> faults;
    ui::Interface& interface = ui::Interface::Get();
    const std::vector<ui::Control*> choices = interface.KeyChoices();
    const ui::LayoutTree& tree = interface.Layout();
    std::vector<const ui::LayoutNode*> reachable;
    for (const ui::LayoutNode* node : tree.Nodes()) {
        // Neither the stick, which the arrows lean, nor what only frames something else: a scroll view, a shade.
        const ui::Control* control = node->control;
        if (!control || !tree.CanReach(*node) || node->scroller || dynamic_cast<const ui::Stick*>(control)) continue;
        // All candidates are gathered before one is judged, because keyedList has to look through
        // the whole set.
        if (control->showsFeedback || control->key != Key::None) reachable.push_back(node);
    }
    // A list whose marked entry carries the key, such as the floors: the arrows move the key along it.
    const auto keyedList = [&](const ui::LayoutNode& entry) {
        const ui::ScrollView* list = ScrollerAround(entry);
        // One entry with a key vouches for the others whose nearest scroll view is the same.
        return list && std::ranges::any_of(reachable, [&](const ui::LayoutNode* other) {
                   return other->control->key != Key::None && ScrollerAround(*other) == list;
               });
    };

    std::map<Key, const ui::Control*> byKey;
    for (const ui::LayoutNode* node : reachable) {
        const ui::Control& control = *node->control;
        const std::string path = control.GetEntity().Path();
        for (const Key key : {control.key, control.secondKey}) {
            if (key == Key::None) continue;
            // The first control to claim a key keeps it, and each later claimant is reported
            // against that one.
            const auto [first, isFirst] = byKey.try_emplace(key, &control);
            // Esc backs out of the foremost of many.
            if (!isFirst && key != Key::Back)
                faults.push_back(
                    fmt::format("{} and {} both answer {}", first->second->GetEntity().Path(), path, KeyCaption(key)));
        }
        // What the arrows choose, or move a key to, needs neither a key of its own nor a chip.
        if (std::ranges::find(choices, &control) != choices.end() || keyedList(*node)) continue;
        if (control.key == Key::None) {
            faults.push_back(path + " answers no key, and the arrows do not reach it");
        } else if (!ShowsItsKey(control) && interface.PressedBy(tree, control.key) == &control) {
            // Reached only if the key would press this very control now. One whose key goes to
            // another control at present, as can happen with Esc, may do without the chip.
            faults.push_back(fmt::format("{} answers {} but shows no key", path, KeyCaption(control.key)));
        }
    }
    return faults;
}

std::vector<std::string> LayoutFaults() {
    std::vector<std::string> faults;
    for (const ui::LayoutNode* node : ui::Interface::Get().Layout().Nodes()) {
        if (node->look.tint.a <= 0) continue;
        const Ref<ui::Text> text = node->entity->Get<ui::Text>();
        // Only nodes that their parent places are held to its box. Under a scroller they may be
        // longer than it, for that is what it scrolls.
        if (node->placedByParent && !node->parent->scroller && HangsOut(node->slot, node->parent->box)) {
            faults.push_back(node->entity->Path() + " hangs out of its parent");
        } else if ((node->control || text) && !IsScrolled(*node) && !IsUnrolling(*node) &&
                   HangsOut(node->ScreenBox(), node->clip)) {
            // Only controls and texts are held to the clip, so mere decoration may run off the
            // edge. Content that scrolls or unrolls is expected to be cut.
            faults.push_back(node->entity->Path() + " hangs off the screen");
        }
        // A node without text takes the limit itself and so cannot fall below it. With text, a
        // font of 20 shrunk by 0.5 at a unit of 1 gives 10, which is under 11 and is reported.
        const float font =
            text ? text->fontSize * text->ShrinkIn(node->box.Size()) * DesignUnitsPerUnit(*node) : kSmallestFont;
        if (font < kSmallestFont)
            faults.push_back(fmt::format("{} has shrunk to {:.0f}: {}", node->entity->Path(), font, text->PlainText()));
    }
    return faults;
}

std::vector<TextSize> TextSizes() {
    std::vector<TextSize> sizes;
    for (const ui::LayoutNode* node : ui::Interface::Get().Layout().Nodes()) {
        const Ref<ui::Text> text = node->entity->Get<ui::Text>();
        if (node->inWorld || !text || node->look.tint.a <= 0 || text->PlainText().empty() || !node->IsInSight())
            continue;
        // The matrix's second column is where one unit of height ends up on the screen, and its
        // length, divided by w, is the pixels for a unit. A column of length 1.5 with w = 1 makes
        // an unshrunk font of 20 come out at 30 pixels.
        const float unit = glm::length(Vec2(node->toScreen[1])) / node->toScreen[3].w;
        sizes.push_back(
            {node->entity->Path(), text->PlainText(), text->fontSize * text->ShrinkIn(node->box.Size()) * unit});
    }
    return sizes;
}

}  // namespace ember
