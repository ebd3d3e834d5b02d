#pragma once

#include <memory>
#include <vector>

#include "platform/ui/layout_node.h"

namespace ember::ui {

class Canvas;

// A node in the world is drawn at the power of two of pixels per unit at or above its own, within these.
inline constexpr float kSmallestWorldDensity = 1.0f / 16;
inline constexpr float kLargestWorldDensity = 256;

// The shown objects of some canvases with their places on screen.
class LayoutTree {
public:
    // Also lays out what is switched off, for a rehearsal of the drawing: scroll views then stay as they are.
    bool withHidden = false;

    void Clear();
    // Lays the canvas out in front of those added before.
    void Add(Canvas& canvas);

    // From back to front.
    const std::vector<const LayoutNode*>& Nodes() const { return shown; }
    const LayoutNode* Find(const Entity& entity) const;
    // The foremost object that stops a finger at this pixel.
    const LayoutNode* HitAt(Vec2 pixel) const;
    // The control on that object or nearest above it.
    Control* ControlAt(Vec2 pixel) const;
    bool CanReach(const LayoutNode& node) const;
    // Whether something drawn after the node, and not a control, stops a finger at its centre: a window over it.
    bool IsUnderAWindow(const LayoutNode& node) const;
    // In pixels: what the controls of canvases that keep the world clear show, and the readouts they mark, with a
    // margin.
    const std::vector<Box>& KeptClear() const { return keptClear; }

private:
    LayoutNode& Gather(Entity& entity, LayoutNode* parent);
    void Place(LayoutNode& node);
    void PlaceChildren(LayoutNode& node);
    void KeepClear(const LayoutNode& node, float clearance, bool inControl = false);

    std::vector<std::unique_ptr<LayoutNode>> pool;  // Reused, with the room of their lists.
    std::size_t used = 0;
    std::vector<const LayoutNode*> shown;
    std::vector<Box> keptClear;
};

}  // namespace ember::ui
