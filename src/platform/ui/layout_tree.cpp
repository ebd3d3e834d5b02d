#include "platform/ui/layout_tree.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"
#include "platform/ui/scroll_view.h"

namespace ember::ui {
namespace {

constexpr float kNearestDepth = 0.1f;
constexpr float kSeenThrough = 0.5f;  // opacity below which a control no longer hides the world

// From the y-up square of side 2 about the origin to pixels from the top left.
Mat4 ToPixels(Vec2 screen) {
    return glm::scale(glm::translate(Mat4(1), Vec3(screen / 2.0f, 0)), Vec3(screen.x / 2, -screen.y / 2, 1));
}

// A power of two, so that something that swells or comes nearer is drawn from few pictures.
float WorldDensity(const LayoutNode& node) {
    const float pixelsPerUnit = glm::length(node.ToScreen({0, 1}) - node.ToScreen({0, 0}));
    return std::exp2(std::ceil(std::log2(std::clamp(pixelsPerUnit, kSmallestWorldDensity, kLargestWorldDensity))));
}

void NoteRole(Element& element, LayoutNode& node) {
    if (auto* control = dynamic_cast<Control*>(&element)) {
        node.control = control;
        node.scroller = dynamic_cast<ScrollView*>(control);
    } else if (auto* arrangement = dynamic_cast<Arrangement*>(&element)) {
        node.arrangement = arrangement;
    } else if (typeid(element) == typeid(Canvas)) {
        node.isCanvas = true;
    }
}

// The place that an object's own anchors give it inside `around`.
Box OwnSlot(LayoutNode& node, const Box& around) {
    const Rect& rect = *node.rect;
    Box inner{around.min + Vec2(rect.margin.left, rect.margin.bottom),
              around.max - Vec2(rect.margin.right, rect.margin.top)};
    for (int axis = 0; axis < 2; ++axis) {
        const float spare = inner.Size()[axis] - rect.maxSize[axis];
        if (!rect.stretch[axis] || rect.maxSize[axis] <= 0 || spare <= 0) continue;
        inner.min[axis] += spare * rect.anchor[axis];
        inner.max[axis] = inner.min[axis] + rect.maxSize[axis];
    }
    const Vec2 stretched = glm::max(inner.Size(), 0.0f);
    Vec2 size = stretched;
    if (!rect.stretch.x || !rect.stretch.y)
        size = glm::mix(node.NaturalSize(rect.stretch.x ? stretched.x : 0), stretched, rect.stretch);
    Vec2 corner = glm::mix(around.min + around.Size() * rect.anchor - size * rect.pivot, inner.min, rect.stretch);
    if (around.Size().x < Canvas::kDesignSize.x) corner += rect.shiftWhenNarrow;
    return {corner, corner + size};
}

void PlaceScrolledContent(LayoutNode& view, bool settles) {
    LayoutNode& content = *view.arranged.front();
    const Vec2 room = view.box.Size();
    if (view.scroller->horizontal) {
        const float length = std::max(content.NaturalSize(0).x, room.x);
        const float left = view.box.min.x - (settles ? view.scroller->Settle(room.x, length) : 0);
        content.slot = {{left, view.box.min.y}, {left + length, view.box.max.y}};
    } else {
        const float length = std::max(content.NaturalSize(room.x).y, room.y);
        const float top = view.box.max.y + (settles ? view.scroller->Settle(room.y, length) : 0);
        content.slot = {{view.box.min.x, top - length}, {view.box.max.x, top}};
    }
}

// Moves the node and all below it on screen.
void ShiftBy(LayoutNode& node, Vec2 pixels) {
    node.toScreen = glm::translate(Mat4(1), Vec3(pixels, 0)) * node.toScreen;
}

// How far a box that fits in `room` moves to lie inside it.
Vec2 ShiftInto(const Box& box, const Box& room) {
    return glm::max(room.min - box.min, 0.0f) + glm::min(room.max - box.max, 0.0f);
}

// Shifts the node in pixels, so that its whole box lies on the screen; one wider than the screen keeps its start.
void KeepOnScreen(LayoutNode& node) {
    const Vec2 screen = Global<Screen>().Size();
    const Box box = node.ScreenBox();
    const Vec2 shift = glm::max(-box.min, glm::min(screen - box.max, Vec2(0)));
    if (shift != Vec2(0)) ShiftBy(node, shift);
}

// On a small screen, swells a window that asks for it towards its least density about its pivot, as far as the
// screen less a margin holds it, moves it in to lie within that margin, and draws what is below it at the size it is
// then shown. Its units, and so its text's lines, stay as they were; an opening window's own swell is not counted.
constexpr float kScreenMargin = 16;  // pixels

Box ScreenLessMargin() {
    return {Vec2(kScreenMargin), Global<Screen>().Size() - kScreenMargin};
}

float Magnify(LayoutNode& node) {
    const Vec2 screen = Global<Screen>().Size();
    const float density = glm::length(Vec2(node.toScreen[0])) / node.look.scale;
    const Vec2 fits = (screen - 2 * kScreenMargin) / glm::max(node.box.Size() * density, 1.0f);
    const float by = std::min({node.rect->leastDensity / density, fits.x, fits.y});
    if (!(by > 1)) return 1;
    node.toScreen = node.toScreen * glm::scale(Mat4(1), Vec3(by, by, 1));
    node.density = density * by;
    ShiftBy(node, ShiftInto(node.ScreenBox(), ScreenLessMargin()));
    return by;
}

// How far, in the overlay's units, a world label keeps from what it gives way to: a number flush against a button or
// in the notch beside a bar's end reads as part of the HUD.
constexpr float kClearance = 16;

bool PaintsAnything(const LayoutNode& node) {
    if (node.look.tint.a < kSeenThrough) return false;
    return std::ranges::any_of(node.elements, &Element::Paints) ||
           std::ranges::any_of(node.children, [](const LayoutNode* child) { return PaintsAnything(*child); });
}

Box Grown(Box box, float by) {
    return {box.min - Vec2(by), box.max + Vec2(by)};
}

// Moves a window that would cover a box beside it instead, on the side that holds it whole and nearest to where it
// stood. If none holds it, it shrinks about its pivot into the side with the most room, no further than by `least`.
// It is measured as it is when open, so that it stays in one place while it opens.
void KeepOff(LayoutNode& node, const Box& other, float least) {
    constexpr float kGap = 8;  // pixels
    const Vec2 pivot = node.ToScreen(Vec2(0));
    const Box shown = node.ScreenBox();
    const Box open{pivot + (shown.min - pivot) / node.look.scale, pivot + (shown.max - pivot) / node.look.scale};
    const Box avoided = Grown(other, kGap);
    if (open.Intersection(avoided).Empty()) return;

    const Box room = ScreenLessMargin();
    const std::array<Box, 4> sides{
        Box{room.min, {avoided.min.x, room.max.y}}, Box{{avoided.max.x, room.min.y}, room.max},
        Box{room.min, {room.max.x, avoided.min.y}}, Box{{room.min.x, avoided.max.y}, room.max}};
    float bestFit = 0, bestShift = 0;
    Vec2 shift(0);
    for (const Box& side : sides) {
        if (side.Empty()) continue;
        const Vec2 fits = side.Size() / glm::max(open.Size(), 1.0f);
        const float fit = std::clamp(std::min(fits.x, fits.y), least, 1.0f);
        const Box scaled{pivot + (open.min - pivot) * fit, pivot + (open.max - pivot) * fit};
        const Vec2 into = ShiftInto(scaled, side);
        if (fit < bestFit || (fit == bestFit && glm::length(into) >= bestShift)) continue;
        bestFit = fit;
        bestShift = glm::length(into);
        shift = into;
    }
    if (bestFit == 0) return;
    node.toScreen =
        glm::translate(Mat4(1), Vec3(shift, 0)) * node.toScreen * glm::scale(Mat4(1), Vec3(bestFit, bestFit, 1));
    node.density *= bestFit;
}

}  // namespace

void LayoutTree::Clear() {
    used = 0;
    shown.clear();
    keptClear.clear();
}

void LayoutTree::Add(Canvas& canvas) {
    const Vec2 screen = glm::max(Global<Screen>().Size(), 1.0f);
    const bool inWorld = canvas.space == Canvas::Space::World;
    const Camera* camera = inWorld ? Camera::Main() : nullptr;
    if (inWorld && !camera) return;

    LayoutNode& root = Gather(canvas.GetEntity(), nullptr);
    root.inWorld = inWorld;
    root.clip = {Vec2(0), screen};
    root.look = {};
    if (root.rect) root.look.tint.a = root.rect->alpha;
    if (inWorld) {
        root.box = {};
        root.toScreen = ToPixels(screen) * camera->Projection() * camera->View() * canvas.GetEntity().WorldMatrix();
    } else {
        root.density = canvas.Scale(screen);
        const Vec2 half = screen / root.density / 2.0f;
        root.box = {-half, half};
        root.toScreen = glm::scale(ToPixels(screen), Vec3(1.0f / half, 1));
    }
    shown.push_back(&root);
    PlaceChildren(root);
    if (canvas.keepsWorldClear && !inWorld) KeepClear(root, kClearance * root.density);
}

// A control's own area can be much larger than what it shows (a stick's), so only its painted parts count: the stick
// keeps clear its base, not the lower left of the screen where a finger may take it. A readout marked kept clear is
// kept whole, gaps between its parts included (the notch under the health bar's end, beside the shorter mana bar).
void LayoutTree::KeepClear(const LayoutNode& node, float clearance, bool inControl) {
    // What the eye sees through, or what has faded out to nothing (a closed banner), keeps nothing clear: the world
    // behind it, labels included, is meant to show.
    if (node.look.tint.a < kSeenThrough) return;
    const bool readout = !inControl && node.rect && node.rect->keptClear;
    if (readout && PaintsAnything(node)) keptClear.push_back(Grown(node.ScreenBox(), clearance));
    inControl = inControl || readout || node.control;
    if (inControl && std::ranges::any_of(node.elements, &Element::Paints))
        keptClear.push_back(Grown(node.ScreenBox(), clearance));
    for (const LayoutNode* child : node.children) KeepClear(*child, clearance, inControl);
}

LayoutNode& LayoutTree::Gather(Entity& entity, LayoutNode* parent) {
    if (used == pool.size()) pool.push_back(std::make_unique<LayoutNode>());
    LayoutNode& node = *pool[used++];
    node.entity = &entity;
    node.parent = parent;
    node.rect = nullptr;
    node.arrangement = nullptr;
    node.control = nullptr;
    node.scroller = nullptr;
    node.isCanvas = node.placedByParent = false;
    node.freely = node.atWidth = {};
    node.children.clear();
    node.arranged.clear();
    node.elements.clear();

    for (int i = 0; i < entity.ComponentCount(); ++i) {
        Component& component = entity.ComponentAt(i);
        if (typeid(component) == typeid(Rect)) {
            node.rect = static_cast<Rect*>(&component);
        } else if (auto* element = component.IsEnabled() ? dynamic_cast<Element*>(&component) : nullptr) {
            node.elements.push_back(element);
            NoteRole(*element, node);
        }
    }
    for (int i = 0; i < entity.ChildCount(); ++i) {
        if (!withHidden && !entity.Child(i).IsActive()) continue;
        LayoutNode& child = Gather(entity.Child(i), &node);
        if (child.isCanvas) continue;
        node.children.push_back(&child);
        child.placedByParent =
            child.rect && !child.rect->pinned && (node.arrangement || (node.scroller && node.arranged.empty()));
        if (child.placedByParent) node.arranged.push_back(&child);
    }
    return node;
}

void LayoutTree::Place(LayoutNode& node) {
    const LayoutNode& parent = *node.parent;
    node.inWorld = parent.inWorld;
    node.clip = parent.rect && parent.rect->clips ? parent.clip.Intersection(parent.ScreenBox()) : parent.clip;
    node.look = {parent.look.tint, Vec2(0), 1, parent.look.grey, parent.look.touchable};
    if (node.rect) node.look.tint.a *= node.rect->alpha;
    for (const Element* element : node.elements) element->Adjust(node.look);

    Vec2 origin(0);
    node.box = parent.box;
    if (node.rect) {
        if (!node.placedByParent) node.slot = OwnSlot(node, parent.box);
        origin = node.slot.min + node.slot.Size() * node.rect->pivot;
        node.box = {node.slot.min - origin, node.slot.max - origin};
    }
    const Entity& entity = *node.entity;
    const Vec3 position = Vec3(origin + node.look.shift, 0) + (node.placedByParent ? Vec3(0) : entity.LocalPosition());
    node.toScreen =
        parent.toScreen * ComposeMatrix(position, entity.LocalRotation(), entity.LocalScale() * node.look.scale);

    const bool beforeTheCamera = node.toScreen[3].w > kNearestDepth;
    if (beforeTheCamera && node.inWorld && node.rect && node.rect->keptOnScreen) KeepOnScreen(node);
    node.density = node.inWorld && beforeTheCamera ? WorldDensity(node) : parent.density;
    const float swell = !node.inWorld && node.rect && node.rect->leastDensity > 0 ? Magnify(node) : 1;
    if (const LayoutNode* other =
            !node.inWorld && node.rect && node.rect->keepsOff ? Find(node.rect->keepsOff->GetEntity()) : nullptr) {
        KeepOff(node, other->ScreenBox(), 1 / swell);
    }
    if (beforeTheCamera) shown.push_back(&node);
    PlaceChildren(node);
}

void LayoutTree::PlaceChildren(LayoutNode& node) {
    if (node.arrangement) {
        node.arrangement->Arrange(node.arranged, node.box);
    } else if (!node.arranged.empty()) {
        PlaceScrolledContent(node, !withHidden);
    }
    for (LayoutNode* child : node.children) Place(*child);
}

const LayoutNode* LayoutTree::Find(const Entity& entity) const {
    const auto found = std::ranges::find(shown, &entity, &LayoutNode::entity);
    return found == shown.end() ? nullptr : *found;
}

const LayoutNode* LayoutTree::HitAt(Vec2 pixel) const {
    for (auto at = shown.rbegin(); at != shown.rend(); ++at) {
        const LayoutNode& node = **at;
        if (node.inWorld || !node.look.touchable || !node.clip.Contains(pixel)) continue;
        if (std::ranges::any_of(node.elements, &Element::Catches) && node.box.Contains(node.ToLocal(pixel)))
            return &node;
    }
    return nullptr;
}

Control* LayoutTree::ControlAt(Vec2 pixel) const {
    for (const LayoutNode* node = HitAt(pixel); node; node = node->parent) {
        if (node->control) return node->control;
    }
    return nullptr;
}

bool LayoutTree::CanReach(const LayoutNode& node) const {
    return node.control && node.control->interactable && ControlAt(node.ToScreen(node.box.Center())) == node.control;
}

bool LayoutTree::IsUnderAWindow(const LayoutNode& node) const {
    const LayoutNode* cover = HitAt(node.ScreenBox().Center());
    return cover && !cover->control && std::ranges::find(shown, cover) > std::ranges::find(shown, &node);
}

}  // namespace ember::ui
