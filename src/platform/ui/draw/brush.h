#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/ui/draw/draw_list.h"

namespace ember::ui {

struct LayoutNode;

// Appends the corners of a quad, anticlockwise from its bottom left. `uv.min` is at its top left.
void AppendQuad(std::vector<Vertex>& vertices, const Box& box, const Box& uv, Color color);

// Paints one laid-out object: takes quads in its own units and lists them in pixels, with its look.
class Brush {
public:
    Brush(DrawList& list, const LayoutNode& node) : list(list), node(node) {}

    // The pixels per unit at which its pictures should be made.
    float Density() const;
    // The nearest point that lies on a corner of the screen's pixels.
    Vec2 Snap(Vec2 point) const;

    void ApplyEffects(std::span<Vertex> vertices) const;
    void Draw(const Surface& surface, std::span<const Vertex> quads, bool additive = false);
    // Untextured quads.
    void DrawPlain(std::span<const Vertex> quads, bool additive = false);

    // Whether this paints the shut windows for the rehearsal, which nobody sees.
    bool rehearsing = false;

private:
    DrawList& list;
    const LayoutNode& node;
};

}  // namespace ember::ui
