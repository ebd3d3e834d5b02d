/*
 * Holds the canvases of the running interface and answers questions about them by laying them out
 * afresh: Layout() rebuilds one shared tree on each call, and the queries and Paint() read its
 * nodes before it is rebuilt again. Input is queued by Feed() and worked through by the dispatcher
 * in the world's pointer phase. PaintHidden() rehearses the drawing in trees of its own, so the
 * shared one stays as it was.
 */
#include "platform/ui/interface.h"

#include <algorithm>

#include "platform/scene/guard.h"
#include "platform/scene/world.h"
#include "platform/ui/dispatcher.h"
#include "platform/ui/draw/brush.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/text.h"

namespace ember::ui {

Interface& Interface::Get() {
    return Global<Interface>();
}

Interface::Interface() : tree(std::make_unique<LayoutTree>()), dispatcher(std::make_unique<Dispatcher>(*this)) {
    World::Attach(Phase::Pointer, [this] { dispatcher->Run(); });
}

Interface::~Interface() = default;

void Interface::Feed(InputFrame input) {
    dispatcher->Queue(std::move(input));
}

Control* Interface::ControlAt(Vec2 pixel) {
    return Layout().ControlAt(pixel);
}

bool Interface::CanReach(const Control& control) {
    const LayoutNode* node = Layout().Find(control.GetEntity());
    // Find() goes by entity, so the node's control is compared too: a control that the node does
    // not hold gives false.
    return node && node->control == &control && tree->CanReach(*node);
}

std::vector<Control*> Interface::ReachableControls() {
    std::vector<Control*> controls;
    for (const LayoutNode* node : Layout().Nodes()) {
        if (tree->CanReach(*node)) controls.push_back(node->control);
    }
    return controls;
}

void Interface::Focus(TextField* field) {
    dispatcher->Focus(field);
}

std::optional<KeyMark> Interface::FindKeyMark() {
    return dispatcher->FindKeyMark();
}

Control* Interface::KeyMarked() {
    const std::optional<KeyMark> mark = FindKeyMark();
    return mark ? mark->control : nullptr;
}

std::vector<Control*> Interface::KeyChoices() {
    return dispatcher->KeyChoices();
}

Control* Interface::PressedBy(const LayoutTree& tree, Key key) {
    return dispatcher->PressedBy(tree, key);
}

const LayoutTree& Interface::Layout(bool withWorld) {
    // Goes first, as the sort and the loop below dereference every reference that is left.
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    // World canvases come before overlays whatever their order: (false, 5) sorts ahead of (true,
    // 0). Canvases with equal keys keep their places, so their stacking does not change between
    // calls.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->space == Canvas::Space::Overlay, canvas->order);
    });
    tree->Clear();
    for (const Ref<Canvas>& canvas : canvases) {
        if (withWorld || canvas->space == Canvas::Space::Overlay) tree->Add(*canvas);
    }
    return *tree;
}

namespace {

// True for a world label that gives way to a control it would cover, and for everything below one.
bool GivesWay(const LayoutNode& node, const std::vector<Box>& keptClear, std::vector<const LayoutNode*>& given) {
    // Paint() asks this node by node while `given` gathers the labels dropped so far, so a label
    // must come before its children for them to be dropped with it.
    if (!node.inWorld) return false;
    if (node.rect && node.rect->givesWay) {
        const Box box = node.ScreenBox();
        if (std::ranges::none_of(keptClear, [&](const Box& clear) { return !box.Intersection(clear).Empty(); }))
            return false;
        given.push_back(&node);
        return true;
    }
    for (const LayoutNode* above = node.parent; above && !given.empty(); above = above->parent) {
        if (std::ranges::find(given, above) != given.end()) return true;
    }
    return false;
}

bool IsWithin(const LayoutNode& node, const LayoutNode& root) {
    for (const LayoutNode* above = &node; above; above = above->parent)
        if (above == &root) return true;
    return false;
}

}  // namespace

void Interface::Paint(DrawList& list) {
    const LayoutTree& layout = Layout(true);
    std::vector<const LayoutNode*> given;
    const LayoutNode* grouped = nullptr;
    const auto closeGroup = [&] {
        // The end is exclusive: a group opened at 4 batches and closed at 7 holds batches 4 to 6.
        list.groups.back().endBatch = list.sealed = list.batches.size();
        grouped = nullptr;
    };
    for (const LayoutNode* node : layout.Nodes()) {
        // Closing is tested before opening, so one node can end a group and start the next. Groups
        // do not nest, and a node drawn apart ends the group even inside its root.
        if (grouped && (!IsWithin(*node, *grouped) || (node->rect && node->rect->drawnApart))) closeGroup();
        if (!grouped && !node->inWorld && node->rect && node->rect->keptAsPicture) {
            grouped = node;
            list.sealed = list.batches.size();
            list.groups.push_back({list.batches.size(), list.batches.size(), node->entity});
        }
        // Skipping waits until here because a node that draws nothing itself may still open or
        // close a group.
        if (GivesWay(*node, layout.KeptClear(), given)) continue;
        if (node->elements.empty() || !node->IsInSight()) continue;
        Brush brush(list, *node);
        for (const Element* element : node->elements)
            Guarded(element, "painting", [&] { element->Paint(brush, node->box); });
    }
    if (grouped) closeGroup();
}

// Leaves out the sight and overlap tests of Paint(), so what is switched off gets painted too,
// with the brush marked as rehearsing.
void Interface::PaintHidden(DrawList& list) {
    // Not the world's canvases: what is shut there waits in pools, at sizes that depend on where it last stood.
    LayoutTree all;
    LayOutWithHidden(all, Canvas::Space::Overlay);
    for (const LayoutNode* node : all.Nodes()) {
        Brush brush(list, *node);
        brush.rehearsing = true;
        for (const Element* element : node->elements)
            Guarded(element, "painting", [&] { element->Paint(brush, node->box); });
    }

    // There only the texts that say what they may show, at every size.
    LayoutTree world;
    LayOutWithHidden(world, Canvas::Space::World);
    for (const LayoutNode* node : world.Nodes())
        for (const Element* element : node->elements)
            if (const auto* text = dynamic_cast<const Text*>(element))
                Guarded(element, "painting", [&] { text->RehearseEverySize(); });
}

void Interface::LayOutWithHidden(LayoutTree& into, Canvas::Space space) const {
    into.withHidden = true;
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->space == space) into.Add(*canvas);
}

bool BackPressed() {
    return Interface::Get().backPressed;
}

}  // namespace ember::ui
