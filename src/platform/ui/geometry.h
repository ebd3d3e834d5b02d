/*
 * Plain value types for interface geometry: rectangles, edge insets, anchor points and coloured
 * vertices, with small pure functions that keep no state.
 */
#pragma once

#include <cstdint>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace ember::ui {

// An axis-aligned rectangle.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    // Half-open, so a point on the edge shared by two adjoining boxes belongs to just one of them.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    // Boxes that do not overlap give a max at or below min on some axis, which Empty() reports.
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Box&) const = default;
};

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// A point of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point as fractions of width and height: (0, 0) is the bottom left corner.
inline Vec2 Fractions(Anchor anchor) {
    // Needs the enumerators in rows of three from the top: Right is 5, so column 2 gives x 1 and
    // row 1 gives y 0.5.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1 - static_cast<float>(index / 3) * 0.5f};
}

struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

}  // namespace ember::ui
