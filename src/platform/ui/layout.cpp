/*
 * Sizes and places children in stacks and grids, in units where y grows upwards. Measuring and
 * arranging go through the same calculation, Stack::Lengths or Grid::Shape, so that the size asked
 * for and the places given follow the same rules. Arrange hands its result on in the children's
 * slots. A width of 0 in measuring means that none is set.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <numeric>

#include "platform/ui/layout_node.h"

namespace ember::ui {
namespace {

Box Inner(const Box& box, const Insets& padding) {
    const Vec2 min = box.min + Vec2(padding.left, padding.bottom);
    // Padding larger than the box leaves an empty box, not one of negative size.
    return {min, glm::max(min, box.max - Vec2(padding.right, padding.top))};
}

float Gaps(std::size_t count, float spacing) {
    // The count is unsigned, so 0 less 1 would wrap round.
    return count > 0 ? static_cast<float>(count - 1) * spacing : 0;
}

float Sum(const std::vector<float>& lengths) {
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

}  // namespace

// Each child's share of `length` (0: as much as it likes) along the stack; `width` is a column's.
std::vector<float> Stack::Lengths(std::span<LayoutNode* const> children, float length, float width) const {
    const int axis = vertical ? 1 : 0;
    const auto isFixed = [&](const LayoutNode* child) { return child->rect->size[axis] > 0; };
    // In an even stack an unfixed child counts 1 whatever its grow; a fixed child that grows gets
    // its share on top of its size.
    const auto share = [&](const LayoutNode* child) { return even && !isFixed(child) ? 1 : child->rect->grow; };

    std::vector<float> lengths;
    float shares = 0, yielding = 0;
    for (LayoutNode* child : children) {
        const bool takesWhatIsLeft = length > 0 && share(child) > 0 && !isFixed(child);
        // A child's height can depend on its width, so a column passes its own on unless the
        // child's is fixed.
        const float childWidth = vertical && child->rect->size.x <= 0 ? width : 0;
        lengths.push_back(takesWhatIsLeft ? 0 : child->NaturalSize(childWidth)[axis]);
        shares += share(child);
        if (!isFixed(child) && !child->rect->holdsLength) yielding += lengths.back();
    }
    if (length <= 0) return lengths;

    const float spare = length - Sum(lengths) - Gaps(children.size(), spacing);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 300 to fill, gaps of 8, a fixed 100 and two children growing by 1 and 3, the spare
        // 184 splits into 46 and 138.
        if (spare > 0 && shares > 0) lengths[i] += spare * share(children[i]) / shares;
        // A fixed 100 with yielding 60 and 40 and two gaps of 8 is 16 too long for 200, so those
        // two shrink by 0.84 to 50.4 and 33.6. At worst they end at 0, and the rest may still
        // overflow.
        if (spare < 0 && yielding > 0 && !isFixed(children[i]) && !children[i]->rect->holdsLength)
            lengths[i] *= std::max(0.0f, 1 + spare / yielding);
    }
    return lengths;
}

Vec2 Stack::MeasureChildren(std::span<LayoutNode* const> children, float width) const {
    const float innerWidth = std::max(width - padding.Total().x, 0.0f);
    const std::vector<float> lengths = Lengths(children, vertical ? 0 : innerWidth, innerWidth);
    float across = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A row asks for heights at the widths just shared out; a column reports the width its
        // children would like, not the one it was given.
        across = std::max(across, vertical ? children[i]->NaturalSize(0).x : children[i]->NaturalSize(lengths[i]).y);
    }
    const float along = Sum(lengths) + Gaps(children.size(), spacing);
    return (vertical ? Vec2(across, along) : Vec2(along, across)) + padding.Total();
}

void Stack::Arrange(std::span<LayoutNode* const> children, const Box& box) const {
    const Box inner = Inner(box, padding);
    const Vec2 room = inner.Size(), fractions = Fractions(align);
    const int axis = vertical ? 1 : 0, cross = 1 - axis;
    const std::vector<float> lengths = Lengths(children, room[axis], room.x);
    const float total = Sum(lengths) + Gaps(children.size(), spacing);

    // A column's pen starts at the top of its block and moves down: a total of 60 centred in a
    // room from 0 to 100 starts at 80.
    float pen = inner.min[axis] + (room[axis] - total) * fractions[axis] + (vertical ? total : 0);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 size, corner;
        size[axis] = lengths[i];
        size[cross] = children[i]->rect->size[cross] > 0 ? children[i]->rect->size[cross] : room[cross];
        corner[axis] = vertical ? pen - lengths[i] : pen;
        corner[cross] = inner.min[cross] + (room[cross] - size[cross]) * fractions[cross];
        children[i]->slot = {corner, corner + size};
        pen += (lengths[i] + spacing) * (vertical ? -1.0f : 1.0f);
    }
}

glm::ivec2 Grid::Shape(int count, float width) const {
    if (rows > 0) return {(count + rows - 1) / rows, rows};
    // The last cell needs no gap after it, so one gap is added to the room: 232 without padding,
    // cells of 72 and gaps of 8 give 240 / 80 = 3. The 0.01 keeps rounding from losing a cell that
    // just fits.
    const int fitting =
        width > 0 ? ToInt((width - padding.Total().x + spacing.x + 0.01f) / (cellSize.x + spacing.x)) : count;
    // At least one, because the next line divides by it.
    const int across = std::max(columns > 0 ? columns : fitting, 1);
    return {across, (count + across - 1) / across};
}

Vec2 Grid::MeasureChildren(std::span<LayoutNode* const> children, float width) const {
    const Vec2 shape = Shape(static_cast<int>(children.size()), width);
    // Without children one side of the shape is 0 and would come out as minus one gap; the clamp
    // makes it 0.
    return glm::max(shape * (cellSize + spacing) - spacing, 0.0f) + padding.Total();
}

void Grid::Arrange(std::span<LayoutNode* const> children, const Box& box) const {
    const glm::ivec2 shape = Shape(static_cast<int>(children.size()), box.Size().x);
    const Box inner = Inner(box, padding);
    const Vec2 block = Vec2(shape) * (cellSize + spacing) - spacing;
    const Vec2 topLeft = inner.min + (inner.Size() - block) * Fractions(align) + Vec2(0, block.y);
    int index = 0;
    for (LayoutNode* child : children) {
        const Vec2 cell = rows > 0 ? Vec2(index / rows, index % rows) : Vec2(index % shape.x, index / shape.x);
        // Rows count down from the block's top, and a slot's corner is its lower left, hence the
        // further cell height.
        const Vec2 corner = topLeft + cell * (cellSize + spacing) * Vec2(1, -1) - Vec2(0, cellSize.y);
        child->slot = {corner, corner + cellSize};
        ++index;
    }
}

}  // namespace ember::ui
