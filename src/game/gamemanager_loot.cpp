#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "items/drop_item_disable.h"
#include "items/item_name_disable.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {
namespace {

using Drops = std::vector<Ref<DropItemDisable>>;

bool Holds(const Drops& drops, const Ref<DropItemDisable>& drop) {
    return std::ranges::find(drops, drop) != drops.end();
}

// Only the first: an item left and re-entered within one frame is listed twice, and must stay listed once.
void RemoveOnce(Drops& drops, const Ref<DropItemDisable>& drop) {
    if (const auto found = std::ranges::find(drops, drop); found != drops.end()) drops.erase(found);
}

}  // namespace

void Gamemanager::AddDropItem(DropItemDisable& d) {
    if (!Holds(DropItems, d)) DropItems.emplace_back(d);
}

// Listed once for each stay in the area. A change of the hero's layer, as a whirlwind starts and ends, touches the area
// afresh without leaving it, and a second listing would hold the hand on the item after the hero walked away. Only an
// item that is leaving, having been left and entered again within a frame, is listed twice, so that one stays.
void Gamemanager::SortColliDropedItem(DropItemDisable& d) {
    const Ref<DropItemDisable> drop(d);
    if (std::ranges::count(ColliDropedItem, drop) > std::ranges::count(RemovingToolTip, drop)) return;
    ColliDropedItem.push_back(drop);
    if (SortTooltipRoutine) return;
    StopRoutine("cSortTooltip");  // a teardown clears the flag, but the routine ends only at its next pass
    Start("cSortTooltip", cSortTooltip());
}

void Gamemanager::RemoveTooltip(DropItemDisable& d) {
    if (Holds(ColliDropedItem, d)) RemovingToolTip.emplace_back(d);
}

Ref<DropItemDisable> Gamemanager::ShownDropItem(const Ref<DropItemDisable>& focus) const {
    Ref<DropItemDisable> shown = focus;
    const auto zoom = [](const Ref<DropItemDisable>& drop) {
        return drop && drop->TooltipOBJ ? drop->TooltipOBJ->Zoom() : -1.0f;
    };
    for (const Ref<DropItemDisable>& drop : ColliDropedItem) {
        if (!Holds(RemovingToolTip, drop) && zoom(drop) > zoom(shown)) shown = drop;
    }
    return shown;
}

void Gamemanager::InitDropedItem(DropItemDisable& d) {
    std::erase(ColliDropedItem, Ref(d));
    std::erase(RemovingToolTip, Ref(d));
}

void Gamemanager::RefreshDropedItems() {
    for (const auto& drop : ObjectPool::Instance()->DropItem_Armor->InUse()) drop->Get<DropItemDisable>()->Reevaluate();
}

// Gives the focus to the nearest of the items in whose reach the hero stands.
Routine Gamemanager::cSortTooltip() {
    SortTooltipRoutine = true;
    while (true) {
        for (const auto& left : std::exchange(RemovingToolTip, {})) {
            if (!Holds(ColliDropedItem, left)) continue;
            left->StopZoom();
            left->ZoomOutTooltip();
            RemoveOnce(ColliDropedItem, left);
        }
        if (ColliDropedItem.empty()) break;

        const Vec3 hero = Hero::Instance()->Position();
        const auto nearest = *std::ranges::min_element(
            ColliDropedItem, {}, [&](const auto& drop) { return SqrDistance(hero, drop->Position()); });
        for (const auto& drop : Drops(ColliDropedItem))
            if (drop != nearest) drop->ZoomOutTooltip();
        nearest->ZoomInTooltip();
        co_await NextFrame();
    }
    SortTooltipRoutine = false;
}

}  // namespace ember
