#pragma once

#include <span>
#include <vector>

#include "platform/ui/widget.h"

namespace ember::ui {

struct LayoutNode;

// Places the active children that are not pinned.
class Arrangement : public Element {
public:
    virtual Vec2 MeasureChildren(std::span<LayoutNode* const> children, float width) const = 0;
    // Sets each child's `slot` inside `box`.
    virtual void Arrange(std::span<LayoutNode* const> children, const Box& box) const = 0;
};

// A row (left to right) or a column (top to bottom). When the children do not fit, those without a
// fixed size give way, and their text shrinks.
class Stack : public Widget<Stack, Arrangement> {
public:
    Stack& Spacing(float gap) { return spacing = gap, *this; }
    Stack& Padding(Insets insets) { return padding = insets, *this; }
    Stack& Align(Anchor where) { return align = where, *this; }

    Vec2 MeasureChildren(std::span<LayoutNode* const> children, float width) const override;
    void Arrange(std::span<LayoutNode* const> children, const Box& box) const override;

    bool vertical = true;
    bool even = false;  // Children without a fixed size share the length equally.
    float spacing = 8;
    Insets padding;
    Anchor align = Anchor::Center;  // Where the children sit in room that they do not need.

private:
    std::vector<float> Lengths(std::span<LayoutNode* const> children, float length, float width) const;
};

// Equal cells, filled row by row.
class Grid : public Widget<Grid, Arrangement> {
public:
    Grid& Spacing(float gap) { return spacing = Vec2(gap), *this; }
    Grid& Padding(Insets insets) { return padding = insets, *this; }
    Grid& Align(Anchor where) { return align = where, *this; }

    Vec2 MeasureChildren(std::span<LayoutNode* const> children, float width) const override;
    void Arrange(std::span<LayoutNode* const> children, const Box& box) const override;

    Vec2 cellSize{72};
    Vec2 spacing{8};
    Insets padding;
    int columns = 0;  // 0: as many as fit.
    int rows = 0;     // Above 0: that many rows, filled column by column, for sideways scrolling.
    Anchor align = Anchor::Top;

private:
    glm::ivec2 Shape(int count, float width) const;
};

}  // namespace ember::ui
