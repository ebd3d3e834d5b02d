#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/item_widgets.h"
#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/ui/geometry.h"

namespace ember {

// The name plate over a dropped item.
class ItemNameDisable : public Component {
public:
    void OnEnable() override;

    // The camera never turns, so once for each showing is enough.
    void Billboard();
    // The name is made again whenever the language changes.
    void Show(std::function<std::string()> name, std::string_view picture, Color color);
    // Hides the plate but keeps it with its item.
    void SetVisible(bool visible);
    // Rises up the screen until it covers no other plate, so that a heap of loot can still be read. Where it then
    // stands is its place, from which it rises further while the hero stands under it.
    void StandClear();
    float Zoom() const;
    void SetZoom(float zoom);

    Ref<Entity> face;
    Ref<ui::Text> text;
    Ref<ui::Image> icon;

private:
    void OnLateUpdate() override;
    static void LiftHeaps(const std::vector<Ref<ItemNameDisable>>& plates);
    static void KeepHeapsOnScreen(const std::vector<Ref<ItemNameDisable>>& plates);
    bool StandsBeside(const ItemNameDisable& other) const;
    bool SameHeap(const ItemNameDisable& other) const { return heap && other.heap && *heap == *other.heap; }
    // The plate whose own item lies nearest its own, within a heap's reach; none where it begins a heap.
    const ItemNameDisable* HeapMate(const std::vector<Ref<ItemNameDisable>>& plates) const;
    // Where `at` stands at the depth of the heap that the plate joins, on the same line of sight.
    Vec3 AtHeapsDepth(Vec3 at, const std::vector<Ref<ItemNameDisable>>& plates) const;
    void JoinHeapsLift(const std::vector<Ref<ItemNameDisable>>& plates);
    bool Covers(const ItemNameDisable& other) const;
    bool SharesColumn(const ItemNameDisable& other) const;
    // Whether the two stand within a column's reach up the screen and less than that share of their two widths across
    // it, as they are seen.
    bool WithinColumnsReach(const ItemNameDisable& other, float acrossInWidths) const;
    float ColumnHeight(const std::vector<Ref<ItemNameDisable>>& plates) const;  // in metres up the screen
    // In pixels, standing at its place lifted by that many metres; none without a camera or behind it.
    std::optional<ui::Box> SeenAtItsPlace(float lifted = 0) const;
    bool WithinTheScreensWidth() const;  // standing at its place
    // Standing at its place, or lifted as its heap is.
    bool OverAControl(const std::vector<ui::Box>& controls, float lifted) const;
    struct Span {
        float from, to;
    };
    // The lifts, in metres up the screen, at which the plate would lie before the body kept in sight (with room above
    // its head); none where the plate stands beside it.
    std::optional<Span> HerosWay() const;
    // Whether the plate, where it stands now, lies over the hero's body or the open exit portal on the screen: then it
    // fades as the buttons down the right do, so that neither is lost behind a heap's names.
    bool OverASight() const;
    Vec2 Size() const { return size * Zoom() / measuredAtZoom; }
    Vec2 SizeAt(float zoom) const { return size * zoom / measuredAtZoom; }

    Vec2 size{0};  // in metres; kept because measuring lays the whole interface out
    float measuredAtZoom = 1;
    std::optional<Vec3> place;    // once it stands clear
    std::optional<Vec3> ownItem;  // where it stood over its own item before it was laid out
    std::optional<Vec3> heap;     // the place of the heap's first plate, from which its columns are laid out
    int column = 0;               // of the heap's, counted across the screen from its first plate's
    float lift = 0;               // above its place
    float wanted = 0;             // the lift that its heap needs, as of frame `wantedAt`
    float inFromTheEdge = 0;      // metres across the screen that keep its heap on it
    float downFromTheTop = 0;     // metres down the screen that keep its heap on it, up if below zero
    int64_t wantedAt = -1;
};

}  // namespace ember
