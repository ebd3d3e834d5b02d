#pragma once

#include <array>
#include <string>
#include <string_view>

#include "items/item_base.h"
#include "items/item_db.h"
#include "items/shop_db.h"
#include "items/treasure_class.h"
#include "platform/core/color.h"
#include "platform/core/decimal.h"
#include "platform/core/math.h"

namespace ember {

// The item rules: the tables, random loot, building an item from its row, and the numbers derived from items.
// Each group of operations below names the file that holds it.
class ItemManager {
public:
    static ItemManager& Instance();

    // item_manager.cpp
    void LoadDB();
    void LoadIcon(ItemBase& item) const;
    // An item read from the save has no icon yet: this loads it from the item's row the first time, and answers it.
    const std::string& LoadIconOnce(ItemBase& item) const;
    void LoadIcon(RelicBase& relic) const;
    static bool isEquipItem(const ItemBase& item);
    static bool isDisassembleItem(const ItemBase& item);
    static bool isLevelUpItem(const ItemBase& item);

    // item_loot.cpp. The result is none when nothing drops.
    ItemPtr RandomGenerateItem(const TreasureClass& TC) const;
    static eTreasureClassType DecisionTCType(const TreasureClass& TC);
    static eRarity DecisionTCRatiry(const TreasureClass& TC);
    static eRarity CalculateRarity(int nNormal, int nRare, int nEpic, int nUnique, int nSet);
    static eRarity RollRarityByFloor();

    // item_generation.cpp. Starting gear is built only with `bBasicEquip`; a missing row is logged and gives none.
    static ItemPtr GenerateItem(const ItemDBClass* row, int nItemLevel, eRarity rarity, bool bBasicEquip);
    static void CopyCommonItemProp(ItemBase& item, const ItemDBClass& row, eRarity rarity);
    static int GetUniqueItemAddLevel(int level);

    // item_numbers.cpp
    static int GetAttackPower(float perLevel, int nItemLevel);
    static int GetAddAbilityByRarity(eRarity rarity, int value);
    static float GetAddAbilityByRarity(eRarity rarity, float value);
    static int GetAddArmorByRarity(eRarity rarity, int value);
    static int GetAddMinMax(eRarity rarity, int range);
    static float GetAddMinMax(eRarity rarity, float range);
    static void ReCalcItemStat(ItemBase& item);
    static float GetWeaponWeight(int level, bool bSet);
    static float GetArmorWeight(int level, bool bSet);
    // The defence that a piece adds: none at the least, for no piece takes defence away, however far below its
    // levels a damaged file puts it.
    static float GetArmorDefence(const ItemBase& item);
    static float GetAccWeight(int level);
    static float GetAttackSpeedByType(eWeaponSpeedType speed);
    static float CalculateAttackPoint(const ItemBase* item);
    static float CalculateDefencePoint(const ItemBase* item);
    static Decimal CalcWeaponDPS(const ItemBase& item);
    static int GetNeedMoneyLevelUp(const ItemBase& item, int levels);
    static int GetNeedGemLevelUp(const ItemBase& item, int levels);

    // item_texts.cpp
    static std::string GetCountAlphbat(Decimal value);
    static Color GetItemColor(const ItemBase& item);
    static std::string GetUniqueOptionString(eItemUniquePropertyType option);
    static std::string GetSetOptionString(eItemSetType set, int pieces);

    // item_drop.cpp. Throws the item into the level from 1.5 above the point; none does nothing.
    static void Drop(const ItemPtr& DropItem, Vec3 position, float fDropForce);
    static void Drop(const ItemPtr& DropItem, float x, float y, float z, float fDropForce) {
        Drop(DropItem, Vec3(x, y, z), fDropForce);
    }

    static constexpr std::array<std::string_view, 31> surffixes{
        "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk", "ll",
        "mm", "nn", "oo", "pp", "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz", "U"};

    ItemDataBase ItemDB;
    ShopDataBase ShopDB;
    bool bIsLoaded = false;
};

}  // namespace ember
