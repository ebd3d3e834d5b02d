/*
 * Derives prices, comparison arrows, sound names and labels from an item's kind, rarity and
 * scores. The functions keep no state of their own: what their arguments lack, such as the hero's
 * class or the set levels, is fetched from the inventory, the hero or the player's record at the
 * time of the call, so an answer may differ from one call to the next.
 */
#include "items/item_rules.h"

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "hero/hero.h"
#include "items/inventory.h"
#include "items/item_manager.h"

namespace ember {

SalePrice SalePriceOf(eRarity rarity) {
    switch (rarity) {
        case eRarity_Normal: return {4, 0};
        case eRarity_Rare: return {10, 0};
        case eRarity_Epic: return {20, 0};
        case eRarity_Unique: return {40, 40};
        case eRarity_Set: return {80, 80};
        // A rarity without a case sells for 0 gold and 0 gems.
        default: return {};
    }
}

bool IsCompared(eItemType kind) {
    return kind != eItemType_Avatar && kind != eItemType_Wing && kind != eItemType_Mercenary;
}

// An Inc flag means something only beside its Show flag, since false can stand for lower or equal.
// With 50 attack worn, 50 carried leaves both attack flags false and 60 sets both. A carried
// weapon never shows defence.
CompareArrows Compare(const ItemBase* worn, const ItemBase& carried) {
    const float wornAttack = ItemManager::CalculateAttackPoint(worn);
    const float attack = ItemManager::CalculateAttackPoint(&carried);
    const float wornDefence = ItemManager::CalculateDefencePoint(worn);
    const float defence = ItemManager::CalculateDefencePoint(&carried);
    return {
        .bAttShow = attack != wornAttack,
        .bAttInc = attack > wornAttack,
        .bDefShow = carried.ItemType != eItemType_Weapon && defence != wornDefence,
        .bDefInc = defence > wornDefence,
    };
}

std::string GearSoundName(const ItemBase& item) {
    if (IsArmorPiece(item.ItemType)) return "Item_Armor";
    if (item.ItemType == eItemType_Amulet) return "Item_Amul";
    if (item.ItemType == eItemType_Ring) return "Item_Ring";
    if (item.ItemType != eItemType_Weapon) return "";
    switch (WeaponClassOf(item.weaponType)) {
        case eWeaponType_DoubleHand: return "Item_Sword";
        case eWeaponType_Pistol: return "Item_Gun";
        case eWeaponType_Wand: return "Item_Wand";
        default: return "";
    }
}

bool WearsCostume() {
    const Ref<Inventory> inventory = Inventory::Instance();
    return inventory && inventory->GetEquipItem(eEquipType_Avatar);
}

int SetLevelOf(const ItemBase& item) {
    return item.ItemType == eItemType_Weapon ? Record().nSetWeaponLevel : Record().nSetArmorLevel;
}

eWeaponType HeroClass() {
    // While there is no hero, the record's weapon type answers instead.
    const Ref<Hero> hero = Hero::Instance();
    return hero ? hero->WeaponType : Record().WeaponType;
}

std::string DisplayName(const ItemBase& item) {
    return (item.IsEnchanted() ? LocalizationText::GetText("Enchanted") : "") +
           LocalizationText::GetText(item.ItemName);
}

}  // namespace ember
