/*
 * Marks carried items with arrows that show how they compare with what the hero wears. Given an
 * equip type, UpdateItemArrow finds the worn rival and _UpdatetemArrow sweeps the bag against it;
 * given a single slot, it judges just that item. Weapons are measured against the worn one of
 * their own class and rings against WeakerRing. The arrows are not kept up to date by themselves,
 * so a change of worn gear has to be followed by a call.
 */
#include "items/inventory.h"
#include "items/item_slots.h"
#include "items/item_tooltip.h"

namespace ember {
namespace {

constexpr CompareArrows kBetterInEveryWay{true, true, true, true};

constexpr std::pair<eEquipType, eItemType> kSingleSlots[] = {
    {eEquipType_Armor, eItemType_Armor},       {eEquipType_Helm, eItemType_Helm},
    {eEquipType_Belt, eItemType_Belt},         {eEquipType_Leg, eItemType_Leg},
    {eEquipType_Gauntlet, eItemType_Gauntlet}, {eEquipType_Boots, eItemType_Boots},
    {eEquipType_Amulet, eItemType_Amulet},
};

}  // namespace

// None while a hand is bare, since a new ring then replaces nothing.
ItemPtr Inventory::WeakerRing() const {
    const ItemPtr left = GetEquipItem(eEquipType_LRing);
    const ItemPtr right = GetEquipItem(eEquipType_RRing);
    if (!left || !right) return nullptr;
    // With levels 9 on the left and 7 on the right, a new ring is measured against the right one.
    // Equal levels choose the left.
    return right->nItemLevel < left->nItemLevel ? right : left;
}

void Inventory::UpdateItemArrow(eEquipType equipType) {
    const bool all = equipType == eEquipType_None;
    if (all || equipType == eEquipType_LHand) {
        for (const eWeaponType weaponClass : kHeroClasses) {
            _UpdatetemArrow(GetEquipItem(eEquipType_LHand, weaponClass), eItemType_Weapon, weaponClass);
        }
    }
    for (const auto& [slot, kind] : kSingleSlots) {
        if (all || equipType == slot) _UpdatetemArrow(GetEquipItem(slot), kind, eWeaponType_NONE);
    }
    if (all || IsRingSlot(equipType)) _UpdatetemArrow(WeakerRing(), eItemType_Ring, eWeaponType_NONE);
}

void Inventory::UpdateItemArrow(UIItemSlot& itemSlot) const {
    const ItemPtr& item = itemSlot.m_ItemInfo;
    if (!item || !IsCompared(item->ItemType)) return;
    const ItemPtr worn =
        IsRingSlot(item->EquipedType) ? WeakerRing() : GetEquipItem(item->EquipedType, item->weaponType);
    if (item->bEquip)
        itemSlot.UpdateArrow({});
    else
        itemSlot.UpdateArrow(worn ? Compare(worn.get(), *item) : kBetterInEveryWay);
}

void Inventory::_UpdatetemArrow(const ItemPtr& EquipItem, eItemType itemType, eWeaponType weaponType) {
    if (!IsCompared(itemType)) return;
    for (const auto& slot : UIItemSlotList) {
        const ItemPtr& item = slot->m_ItemInfo;
        if (!item) continue;
        // Weapons of another class are left untouched, so the sweep for one class does not
        // overwrite the arrows set by another.
        if (item->ItemType == eItemType_Weapon && !isSameWeaponType(item->weaponType, weaponType)) continue;
        if (item->bEquip)
            slot->UpdateArrow({});
        else if (item->ItemType == itemType)
            slot->UpdateArrow(Compare(EquipItem.get(), *item));
    }
}

void Inventory::_UpdatetemArrow(const ItemPtr& EquipItem, const ItemPtr& InvenItem) {
    if (InvenItem && IsCompared(InvenItem->ItemType)) InvenTooltip->UpdateArrow(Compare(EquipItem.get(), *InvenItem));
}

}  // namespace ember
