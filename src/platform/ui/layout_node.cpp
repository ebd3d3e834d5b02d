/*
 * Converts between a node's own units and pixels, and works out the size that a node asks for.
 * NaturalSize and the arrangements call each other down the tree, so each node keeps its latest
 * answers.
 */
#include "platform/ui/layout_node.h"

#include "platform/ui/layout.h"

namespace ember::ui {

Vec2 LayoutNode::ToScreen(Vec2 local) const {
    const Vec4 point = toScreen * Vec4(local, 0, 1);
    return Vec2(point) / point.w;
}

Vec2 LayoutNode::ToLocal(Vec2 pixel) const {
    // Points on the node have z 0, so the matrix without its z row and column maps them fully and
    // can be inverted.
    const auto column = [&](int index) { return Vec3(toScreen[index].x, toScreen[index].y, toScreen[index].w); };
    const Vec3 point = glm::inverse(glm::mat3(column(0), column(1), column(3))) * Vec3(pixel, 1);
    return Vec2(point) / point.z;
}

Box LayoutNode::ScreenBox() const {
    Box bounds{ToScreen(box.min), ToScreen(box.min)};
    // Turning or perspective can make any corner the outermost.
    for (const Vec2& corner : {Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)}) {
        const Vec2 pixel = ToScreen(corner);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return bounds;
}

bool LayoutNode::IsInSight() const {
    return look.tint.a > 0 && !ScreenBox().Intersection(clip).Empty();
}

Vec2 LayoutNode::NaturalSize(float width) {
    const Vec2 fixed = rect ? rect->size : Vec2(0);
    if (fixed.x > 0 && fixed.y > 0) return fixed;
    if (width <= 0) width = fixed.x;

    // Two slots, because measuring a column asks its children both at its width and freely; a
    // single one would be overwritten each time.
    Measurement& known = width > 0 ? atWidth : freely;
    if (known.width != width) {
        Vec2 content = arrangement ? arrangement->MeasureChildren(arranged, width) : Vec2(0);
        for (const Element* element : elements) content = glm::max(content, element->Measure(width));
        if (rect) content.x = std::max(content.x, rect->minWidth);
        known = {width, {fixed.x > 0 ? fixed.x : content.x, fixed.y > 0 ? fixed.y : content.y}};
    }
    return known.size;
}

}  // namespace ember::ui
