#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "platform/ui/geometry.h"

namespace ember::ui {

// The rectangle of an interface object, in canvas units (the screen is at least 1280 x 720), y up.
//
// The entity's local position is the offset of the pivot from its anchor in the parent; its
// rotation and scale apply about the pivot. So moving, turning and scaling the entity does what
// one expects, also on a world canvas. Later siblings are drawn over earlier ones.
//
// Inside a Stack or Grid the parent chooses the place, unless At or Fill was called.
class Rect : public Component {
public:
    // The entity's rectangle, added if it has none.
    static Rect& Of(Entity& entity);

    // Pins the same point of this rectangle and of its parent together, `offset` apart.
    Rect& At(Anchor anchor, Vec2 offset = Vec2(0));
    // Covers the parent, less a margin.
    Rect& Fill(Insets margin = {});
    // Spans the parent's width at its Top, Center or Bottom; the height is `size.y`.
    Rect& Across(Anchor anchor, float sideMargin = 0, float offsetY = 0);

    // The size that layout gives it.
    Vec2 Size() const;
    // Where it is on screen, in pixels from the top left; none unless it is on a shown canvas.
    std::optional<Box> ScreenBox() const;

    // Zero on an axis means "as the content needs"; across a stack it means "as wide as the stack".
    Vec2 size{0};
    Vec2 anchor{0.5f};
    Vec2 pivot{0.5f};
    glm::bvec2 stretch{false};
    Insets margin;        // Of a stretched axis.
    Vec2 maxSize{0};      // Of a stretched axis, the most (0: all); in more room it stands at its anchor.
    float minWidth = 0;   // Of a width that the content decides.
    float grow = 0;       // Its share of the room that a stack has left over.
    bool pinned = false;  // Stacks and grids leave it alone.
    float alpha = 1;      // Fades it and all below it.
    bool clips = false;   // Children are cut off at its edge.
    // Added to its place where its parent is narrower than the design's 1280 units: on a tall screen, whose overlay is
    // laid out in fewer units, what stands between the top corners goes below them.
    Vec2 shiftWhenNarrow{0};
    // In a stack too short for its children: the others give way, and it keeps the length that its content needs.
    bool holdsLength = false;
    // On an overlay: the fewest pixels a unit that it is shown at, as far as the screen holds it whole; for that it
    // swells about its pivot, with all below it, and is drawn at the size it is shown (0: as its canvas has it).
    float leastDensity = 0;
    // On an overlay: what it explains, laid out before it. Where it would cover that, it moves the least way that
    // clears it and keeps on the screen, and shrinks, no smaller than its canvas draws it, only if no side has room.
    Ref<Rect> keepsOff;
    // On a world canvas: not drawn, with all below it, while it would cover a control of an overlay that keeps
    // the world clear, or that control's picture or caption.
    bool givesWay = false;
    // On a world canvas: moved in, with all below it, by as much of it as would lie beyond the screen's edge, so
    // that a label on something near the edge still reads whole.
    bool keptOnScreen = false;
    // On an overlay that keeps the world clear: what it paints counts as a control for the labels that give way,
    // though it takes no touch (the clock and the bars that a player reads at the top of the screen).
    bool keptClear = false;
    // On an overlay: drawn with all below it as one picture, made again only when what they paint changes, so that
    // their overlapping layers cost their pixels once (see draw/flat_pictures.h). For what changes seldom.
    bool keptAsPicture = false;
    // Below one kept as a picture: this, and all drawn after it there, are drawn as usual, for the parts that change
    // often (a cooldown's cover over a button).
    bool drawnApart = false;
};

}  // namespace ember::ui
