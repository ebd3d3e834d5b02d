/*
 * Counts and spends the stones and potions that the hero carries, straight from
 * Record().MyItemList. The three Use methods share UseOne, which takes one piece from a stack,
 * drops an emptied stack and refreshes the potion counters; its false means that none was carried.
 */
#include "game/record/my_info.h"
#include "items/inventory.h"

namespace ember {
namespace {

int CountCarried(eItemType kind) {
    int count = 0;
    for (const ItemPtr& item : Record().MyItemList) {
        if (item->ItemType == kind) count += item->nStack;
    }
    return count;
}

}  // namespace

int Inventory::GetNumRevivalStone() const {
    return CountCarried(eItemType_RevivalStone);
}

bool Inventory::UseRevivalStone() {
    if (!UseOne(eItemType_RevivalStone)) return false;
    // Written here at once; the potion methods ask for no save themselves.
    MyInfo::Instance().Save_currentCharInfo();
    return true;
}

bool Inventory::UseHealingPosion() {
    return UseOne(eItemType_HealingPosion);
}

bool Inventory::UseManaPosion() {
    return UseOne(eItemType_ManaPosion);
}

// From the smallest stack, which frees a slot soonest.
bool Inventory::UseOne(eItemType kind) {
    ItemPtr smallest;
    for (const ItemPtr& item : Record().MyItemList) {
        // Strictly less, so of equal stacks the first in the list is used.
        if (item->ItemType == kind && (!smallest || item->nStack < smallest->nStack)) smallest = item;
    }
    if (!smallest) return false;
    --smallest->nStack;
    if (!UpdateStackUIItemSlot(smallest) && smallest->nStack <= 0) DeleteItem(smallest);
    // The pointer still holds the item after DeleteItem, and its kind picks the counter.
    UpdatePosionInfo(*smallest);
    return true;
}

void Inventory::UpdateHealingPosionCount() {
    SetTextIfPresent(textHealingPosionCount, std::to_string(CountCarried(eItemType_HealingPosion)));
}

void Inventory::UpdateManaPosionCount() {
    SetTextIfPresent(textManaPosionCount, std::to_string(CountCarried(eItemType_ManaPosion)));
}

void Inventory::UpdatePosionInfo(const ItemBase& item) {
    if (item.ItemType == eItemType_HealingPosion) UpdateHealingPosionCount();
    if (item.ItemType == eItemType_ManaPosion) UpdateManaPosionCount();
}

}  // namespace ember
