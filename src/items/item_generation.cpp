/*
 * Makes an item out of a row of the item table. GenerateItem fills in the shared fields, then
 * branches by kind: gear goes through CopyCommonItemProp, which settles the rarity and rolls the
 * growth cap and options, before its own damage or armour is rolled, because those rolls depend on
 * the rarity. Mercenaries reuse gear fields for their own figures. Random::Range over whole
 * numbers leaves out its upper bound, which is why inclusive ranges add 1.
 */
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "items/item_manager.h"
#include "items/item_options.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace ember {
namespace {

// One piece in this many: a draw from 0 to 14 must hit 0.
constexpr int kBornEnchantedOdds = 15;

struct GrowthBand {
    int upToLevel, low, high;
};

// Sorted by upToLevel, since the first band that reaches the level wins. The low bound can come
// up, the high one cannot: level 25 falls in {29, 4, 8} and gives 4 to 7.
constexpr GrowthBand kGrowthBands[] = {
    {4, 1, 4},        {9, 2, 6},        {19, 3, 7},      {29, 4, 8},      {49, 5, 10},     {74, 6, 12},
    {99, 7, 15},      {149, 10, 20},    {199, 12, 30},   {299, 15, 40},   {499, 20, 50},   {749, 25, 60},
    {999, 30, 70},    {1499, 35, 80},   {1999, 40, 90},  {2599, 45, 100}, {3299, 50, 110}, {4099, 55, 120},
    {4999, 60, 130},  {5999, 65, 140},  {7099, 70, 150}, {8299, 75, 160}, {9599, 80, 170}, {10999, 85, 180},
    {12499, 90, 190}, {14999, 95, 200},
};

eEquipType SlotFor(eItemType kind) {
    switch (kind) {
        case eItemType_Weapon: return eEquipType_LHand;
        case eItemType_Armor: return eEquipType_Armor;
        case eItemType_Leg: return eEquipType_Leg;
        case eItemType_Helm: return eEquipType_Helm;
        case eItemType_Gauntlet: return eEquipType_Gauntlet;
        case eItemType_Belt: return eEquipType_Belt;
        case eItemType_Boots: return eEquipType_Boots;
        case eItemType_Amulet: return eEquipType_Amulet;
        case eItemType_Ring: return eEquipType_LRing;
        case eItemType_Avatar: return eEquipType_Avatar;
        case eItemType_Wing: return eEquipType_Wing;
        default: return eEquipType_None;
    }
}

void CopyIdentity(ItemBase& item, const ItemDBClass& row) {
    item.ItemType = row.ItemType;
    item.nItemID = row.nItemID;
    item.ItemName = row.ItemName;
    item.nStack = 1;
    item.nMaxStack = row.nStackCount;
    item.Icon = row.Icon_sprite;
}

// Call after CopyCommonItemProp, which sets the rarity that both rolls read.
void RollWeapon(ItemBase& item, const ItemDBClass& row) {
    item.nWeaponDmgMin = RollByRarity(item.Rarity, row.nWeaponDmgMinMin, row.nWeaponDmgMinMax);
    item.nWeaponDmgMax = RollByRarity(item.Rarity, row.nWeaponDmgMaxMin, row.nWeaponDmgMaxMax);
    item.WeaponSpeedType = row.WeaponSpeedType;
    item.bTwoHand = row.bTwoHand;
    item.bDoubleHand = row.bDoubleHand;
    if (!MyInfo::Instance().currentCharInfo) return;

    // Weapons found below level 100 are weaker: nine tenths as strong at level 0, and a thousandth more each level.
    const float levelFactor = 0.9f + static_cast<float>(CurrentLevel()) / 10 * 0.01f;
    // At level 50 the factor is 0.95, which turns 200 damage into about 190; above level 100 the
    // roll is kept.
    if (levelFactor >= 1) return;
    item.nWeaponDmgMin = ToInt(levelFactor * item.nWeaponDmgMin);
    item.nWeaponDmgMax = ToInt(levelFactor * item.nWeaponDmgMax);
}

// The common grade rolls in the lower part of each range, the better one in the upper; the parts overlap.
void RollMercenary(ItemBase& item, const ItemDBClass& row, bool better) {
    const auto part = [&](float min, float max) {
        // For a range of 0 to 100 the common grade gets 0 to about 77 and the better one about 61
        // to 100.
        return better ? Vec2(min + (max - min) / 1.63f, max) : Vec2(min, min + (max - min) / 1.3f);
    };
    const auto rollWhole = [](Vec2 range) { return Random::Range(ToInt(range.x), ToInt(range.y) + 1); };
    // Indexes into the tables below: 3 or 4 for the better grade, 0 to 3 for the common one, so
    // only index 3 is shared.
    const auto rollStep = [&] { return better ? Random::Range(3, 5) : Random::Range(0, 4); };
    constexpr float kDamageFactors[] = {0.8f, 0.9f, 1.0f, 1.1f, 1.2f};
    // Falls while the damage factors rise, so a higher step is better in both.
    constexpr float kDamageTakenFactors[] = {0.65f, 0.6f, 0.55f, 0.5f, 0.45f};

    item.fCritRatio = rollWhole(part(row.fMinCritRatio, row.fMaxCritRatio));
    item.nCritPower = rollWhole(part(row.nMinCritPower, row.nMaxCritPower));
    const Vec2 speed = part(row.nMinAttckSpeed, row.nMaxAttckSpeed);
    item.fAttckSpeed = Random::Range(speed.x, speed.y);
    item.fAddHPbyLevel = kDamageFactors[rollStep()];
    item.fAddMANAbyLevel = kDamageTakenFactors[rollStep()];
}

}  // namespace

ItemPtr ItemManager::GenerateItem(const ItemDBClass* row, int nItemLevel, eRarity rarity, bool bBasicEquip) {
    if (!row) {
        Log::Error("An item was asked of a row that the table lacks");
        return nullptr;
    }
    // Rows below kFirstDroppable come out only as basic equipment, on request.
    if (row->nItemID < item_id::kFirstDroppable && !bBasicEquip) return nullptr;

    const ItemPtr item = std::make_shared<ItemBase>();
    // Set before the switch, because the growth cap is drawn from BaseLevel.
    item->nItemLevel = nItemLevel;
    item->EquipedType = SlotFor(row->ItemType);
    CopyIdentity(*item, *row);
    switch (row->ItemType) {
        case eItemType_Weapon:
            CopyCommonItemProp(*item, *row, rarity);
            RollWeapon(*item, *row);
            break;
        case eItemType_Armor:
        case eItemType_Leg:
        case eItemType_Helm:
        case eItemType_Gauntlet:
        case eItemType_Belt:
        case eItemType_Boots:
            CopyCommonItemProp(*item, *row, rarity);
            item->nArmorDefense = GetAddArmorByRarity(
                item->Rarity, RollByRarity(item->Rarity, row->nArmorMinDefense, row->nArmorMaxDefense));
            break;
        case eItemType_Amulet:
        case eItemType_Ring:
        case eItemType_Wing:
            CopyCommonItemProp(*item, *row, rarity);
            // Wings come protected, so CanPartWith refuses them until the protection is lifted.
            item->bProtect = row->ItemType == eItemType_Wing;
            break;
        case eItemType_Relic: CopyCommonItemProp(*item, *row, eRarity_Unique); break;
        case eItemType_HealingPosion:
        case eItemType_ManaPosion:
        case eItemType_RevivalStone: break;
        case eItemType_Avatar: item->Rarity = eRarity_Unique; break;
        // The rarity only picks the grade here: eRarity_NONE gives the better one too, and the
        // item's own rarity stays at its default.
        case eItemType_Mercenary: RollMercenary(*item, *row, rarity != eRarity_Normal); break;
        case eItemType_SmeltStone: item->Rarity = SmeltStoneRarity(row->nItemID); break;
        case eItemType_WeaponEnchant:
        case eItemType_ArmorEnchant:
            // Scrolls of a kind come out with one id and level, whatever row and floor they came
            // from.
            item->nItemID = row->ItemType == eItemType_WeaponEnchant ? item_id::kWeaponScroll : item_id::kArmorScroll;
            item->nItemLevel = 1;
            item->Rarity = eRarity_Unique;
            break;
        default: return nullptr;
    }
    return item;
}

void ItemManager::CopyCommonItemProp(ItemBase& item, const ItemDBClass& row, eRarity rarity) {
    CopyIdentity(item, row);
    item.weaponType = row.weaponType;
    item.eSetType = row.setiTemType;
    item.Template = row.Template;
    // eRarity_NONE asks for a roll by floor; any other value is taken as given.
    item.Rarity = rarity == eRarity_NONE ? RollRarityByFloor() : rarity;

    const int optionCount = RollOptionCount(item.Rarity, static_cast<int>(row.PropertyList.size()));
    if (item.Rarity == eRarity_Unique && isLevelUpItem(item)) {
        // Decided before the cap, which reads IsEnchanted: a growth of 6 becomes 9 for an
        // enchanted piece.
        item.nSPIncRatio = Random::Range(0, kBornEnchantedOdds) == 0 ? 1 : 0;
        if (item.ItemType != eItemType_Shield) {
            const int growth = GetUniqueItemAddLevel(item.BaseLevel());
            item.nAddDmg = item.IsEnchanted() ? ToInt(1.5f * growth) : growth;
        }
    }
    if (item.ItemType == eItemType_Relic) {
        // Only the first relic property counts; a relic row without one throws.
        item.eRelicType = row.RelicPropertyList.at(0);
        item.nRelicAvil = Random::Range(row.nMinRelicAvil, row.nMaxRelicAvil + 1);
    }
    RollOptions(item, row, optionCount);
}

int ItemManager::GetUniqueItemAddLevel(int level) {
    for (const GrowthBand& band : kGrowthBands) {
        if (level <= band.upToLevel) return Random::Range(band.low, band.high);
    }
    // Past level 14999 the result is 100 to 219.
    return Random::Range(100, 220);
}

}  // namespace ember
