/*
 * Builds the boxes that windows are laid out in. Rows, columns, grids, groups and scrollers come
 * from Child, which adds an entity with a Rect and one widget, and the larger pieces are stacked
 * from these: a Dialog is a Panel, which is a Surface, which is a Column with a sprite. The canvas
 * functions and Tweened add no child but work on the entity they are given.
 */
#include "content/kit/kit.h"

namespace ember::kit {
namespace {

constexpr Color kShade{0.02f, 0.02f, 0.04f, 0.72f};
// Keeps the shadows and glows of a list's rows inside its clip, and the rows off its scroll bar.
constexpr Insets kListPadding{4, 4, 12, 4};

template <class Widget>
Widget& Child(Entity& parent, std::string name) {
    Entity& entity = parent.AddChild(std::move(name));
    entity.Add<ui::Rect>();
    return entity.Add<Widget>();
}

// The sprite goes on the column's own entity, not on a child, which is why Panel can reach its
// Image as a sibling.
ui::Stack& Surface(Entity& parent, std::string name, Vec2 size, Sprite sprite, Insets padding) {
    auto& column = Column(parent, std::move(name)).Size(size).Padding(padding);
    Background(column, std::move(sprite));
    return column;
}

ui::ScrollView& Scroller(Entity& parent, std::string name) {
    return Child<ui::ScrollView>(parent, std::move(name)).Grow();
}

}  // namespace

ui::Canvas& Overlay(Entity& entity, int order) {
    auto& canvas = entity.Add<ui::Canvas>();
    canvas.order = order;
    return canvas;
}

ui::Canvas& WorldCanvas(Entity& entity) {
    auto& canvas = entity.Add<ui::Canvas>();
    canvas.space = ui::Canvas::Space::World;
    return canvas;
}

// The entity must have its canvas already, from Overlay for example: the result of Get is used
// unchecked.
ui::Canvas& ReadablePages(Entity& canvas, Vec2 room) {
    auto& pages = *canvas.Get<ui::Canvas>();
    pages.leastDensity = kReadableDensity;
    pages.leastRoom = room;
    return pages;
}

ui::Rect& BetweenTopCorners(ui::Rect& rect, float further) {
    // Offsets have y up, so lowering takes a negative shift: a `further` of 10 puts the rect 10
    // units lower still.
    rect.shiftWhenNarrow = {0, -kBelowTopCorners - further};
    return rect;
}

ui::Group& Group(Entity& parent, std::string name, Vec2 size) {
    return Child<ui::Group>(parent, std::move(name)).Size(size);
}

ui::Group& Area(Entity& parent, std::string name) {
    return Group(parent, std::move(name)).Fill();
}

ui::Stack& Row(Entity& parent, std::string name) {
    auto& row = Column(parent, std::move(name));
    row.vertical = false;
    return row;
}

ui::Stack& Column(Entity& parent, std::string name) {
    return Child<ui::Stack>(parent, std::move(name));
}

ui::Grid& Grid(Entity& parent, std::string name, Vec2 cellSize, int columns) {
    auto& grid = Child<ui::Grid>(parent, std::move(name));
    grid.cellSize = cellSize;
    grid.columns = columns;
    return grid;
}

ui::Group& Spacer(Entity& parent) {
    return Group(parent, "Spacer").Grow();
}

ui::Image& Backdrop(Entity& parent, std::string name) {
    return Picture(parent, std::move(name), "").Fill().Tint(kShade).Blocking();
}

ui::Stack& Panel(Entity& parent, std::string name, Vec2 size) {
    auto& panel = Surface(parent, std::move(name), size, "panel", 24).Align(Anchor::Top);
    // Stops taps on the panel's bare parts from reaching what lies behind, such as a shade that
    // closes the window when tapped.
    panel.Sibling<ui::Image>()->Blocking();
    return panel;
}

ui::Stack& Dialog(Entity& parent, std::string name, float width) {
    auto& dialog = Panel(parent, std::move(name), {width, 0}).Padding({32, 24, 32, 28}).Spacing(16);
    dialog.GetRect().leastDensity = kReadableDensity;
    // Tweened turns opensOnEnable off, so it has to be switched on after this call.
    auto& tween = Tweened(dialog);
    tween.seconds = 0.18f;
    tween.opensOnEnable = true;
    // An entity that is already showing was enabled before the tween was set up, so its first
    // opening is started by hand. Under a hidden parent this is skipped and the opening waits
    // until it is shown.
    if (tween.IsActiveAndEnabled()) tween.Open();
    return dialog;
}

ui::Stack& Well(Entity& parent, std::string name, Vec2 size) {
    return Surface(parent, std::move(name), size, "well", 12).Align(Anchor::Top);
}

ui::Stack& Card(Entity& parent, std::string name, Vec2 size) {
    return Surface(parent, std::move(name), size, "card", 12);
}

ui::Stack& ButtonRow(Entity& parent) {
    auto& row = Row(parent, "Buttons").Spacing(16).Height(kButtonHeight);
    row.even = true;
    return row;
}

ui::ScrollView& ScrollList(Entity& parent, std::string name) {
    auto& view = Scroller(parent, std::move(name));
    Column(view, "Content").Align(Anchor::Top).Padding(kListPadding);
    return view;
}

ui::ScrollView& ScrollGrid(Entity& parent, std::string name, Vec2 cellSize, int columns) {
    auto& view = Scroller(parent, std::move(name));
    Grid(view, "Content", cellSize, columns).Padding(kListPadding);
    return view;
}

ui::ScrollView& SidewaysGrid(Entity& parent, std::string name, Vec2 cellSize, int rows) {
    auto& view = Scroller(parent, std::move(name));
    view.horizontal = true;
    // The wide 12-unit inset moves from the right side to the bottom, clear of a sideways list's
    // bar.
    Grid(view, "Content", cellSize).Align(Anchor::Left).Padding({4, 4, 4, 12}).rows = rows;
    return view;
}

// May be called again for the same window: the tween is reused, but opensOnEnable and closedShift
// are set anew. A shift other than zero also sets closedScale to 1, so that the window slides
// without changing size; a zero shift leaves the scale as it was.
ui::Tween& Tweened(Entity& window, Vec2 closedShift) {
    const Ref<ui::Tween> existing = window.Get<ui::Tween>();
    auto& tween = existing ? *existing : window.Add<ui::Tween>();
    tween.opensOnEnable = false;
    tween.closedShift = closedShift;
    if (closedShift != Vec2(0)) tween.closedScale = 1;
    return tween;
}

}  // namespace ember::kit
