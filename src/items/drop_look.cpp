/*
 * Picks the plate picture and the level model for an item from its type, with weapons split
 * further by weapon type. The result holds string views, so a new case must return text that
 * outlives the call, as literals do.
 */
#include "items/drop_look.h"

#include "items/inventory.h"

namespace ember {

DropLook DropLookOf(const ItemBase& item) {
    switch (item.ItemType) {
        case eItemType_Weapon:
            if (isSameWeaponType(item.weaponType, eWeaponType_Pistol)) return {Inventory::DropItem_Gun, "loot/gun"};
            if (isSameWeaponType(item.weaponType, eWeaponType_Wand)) return {Inventory::DropItem_Magic, "loot/staff"};
            // Every weapon that matches neither pistol nor wand looks like a sword.
            return {Inventory::DropItem_Sword, "loot/sword"};
        case eItemType_Armor: return {Inventory::DropItem_Armor, "loot/armor"};
        case eItemType_Leg: return {Inventory::DropItem_Leg, "loot/leg"};
        case eItemType_Helm: return {Inventory::DropItem_Helm, "loot/helm"};
        case eItemType_Gauntlet: return {Inventory::DropItem_Hand, "loot/gauntlet"};
        case eItemType_Belt: return {Inventory::DropItem_Belt, "loot/belt"};
        case eItemType_Boots: return {Inventory::DropItem_Boots, "loot/boots"};
        case eItemType_Amulet: return {Inventory::DropItem_Amulet, "loot/amulet"};
        case eItemType_Ring: return {Inventory::DropItem_Ring, "loot/ring"};
        case eItemType_Relic: return {Inventory::DropItem_Relic, "loot/relic"};
        case eItemType_WeaponEnchant:
        // Both kinds of scroll borrow the relic's picture but have a model of their own.
        case eItemType_ArmorEnchant: return {Inventory::DropItem_Relic, "loot/scroll"};
        // A type without a case looks like a potion.
        default: return {"health-potion", "loot/potion"};
    }
}

}  // namespace ember
