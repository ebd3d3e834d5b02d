#pragma once

#include <deque>
#include <string>
#include <vector>

#include "items/item_kinds.h"

namespace ember {

// One row of the item table. The file's keys are described in item_table_reader.cpp.
struct ItemDBClass {
    eItemType ItemType = eItemType_None;
    eWeaponType weaponType = eWeaponType_DoubleHand;
    int nItemID = -1;
    std::string ItemName;
    std::string Icon_sprite;
    std::string Template;  // the full resource path of the row's model, if it has one
    std::string IconPath;
    std::string TemplatePath;  // for weapons, relative to kWeaponTemplateFolder
    eRarity Rarity = eRarity_Normal;
    int nNumPropertyMin = 0, nNumPropertyMax = 0;
    int nStackCount = 1;
    std::vector<eItemPropertyType> PropertyList;
    std::vector<eItemUniquePropertyType> UniquePropertyList;
    std::vector<eItemRelicPropertyType> RelicPropertyList;
    eItemSetType setiTemType = eItemSetType_NONE;
    int nWeaponDmgMinMin = 0, nWeaponDmgMinMax = 0;
    int nWeaponDmgMaxMin = 0, nWeaponDmgMaxMax = 0;
    bool bTwoHand = false;
    bool bDoubleHand = false;  // a model in each hand
    eWeaponSpeedType WeaponSpeedType = eWeaponSpeedType_VeryFast;
    int nArmorMinDefense = 0, nArmorMaxDefense = 0;
    int nRelicLimit = 0;
    int nMinRelicAvil = 0, nMaxRelicAvil = 0;

    float fMinAttackPower = 0, fMaxAttackPower = 0;
    float fMinAttackPowerByLevel = 0, fMaxAttackPowerByLevel = 0;
    float fMinAddHPByLevel = 0, fMaxAddHPByLevel = 0;
    float fMinAddHPRatio = 0, fMaxAddHPRatio = 0;
    float nMinAddMANAByLevel = 0, nMaxAddMANAByLevel = 0;
    float fMinAddMANARatio = 0, fMaxAddMANARatio = 0;
    int nMinRecoveryHP = 0, nMaxRecoveryHP = 0;
    int nMinRecoveryMana = 0, nMaxRecoveryMana = 0;
    int nMinAllSkillIncrease = 0, nMaxAllSkillIncrease = 0;
    float fMinHitRecoveryHP = 0, fMaxHitRecoveryHP = 0;
    float fMinHitRecoveryMana = 0, fMaxHitRecoveryMana = 0;
    int nMinDecreaseSkillCoolTime = 0, nMaxDecreaseSkillCoolTime = 0;
    int nMinAddDmgRatio = 0, nMaxAddDmgRatio = 0;
    int nAddMinDmg = 0, nAddMaxDmg = 0;
    int nIncMinDmgRatio = 0, nIncMaxDmgRatio = 0;
    int nIncMinDefRatio = 0, nIncMaxDefRatio = 0;
    float fMinCritRatio = 0, fMaxCritRatio = 0;
    int nMinCritPower = 0, nMaxCritPower = 0;
    int nMinAttckSpeed = 0, nMaxAttckSpeed = 0;
    int nMinThroughRatio = 0, nMaxThroughRatio = 0;
    int nMinMoveSpeed = 0, nMaxMoveSpeed = 0;
    float fMinShieldRatio = 0, fMaxShieldRatio = 0;
    float fMinStunRatio = 0, fMaxStunRatio = 0;
    int nMinDropGoldIncRatio = 0, nMaxDropGoldIncRatio = 0;
    int nMinMagicChanceRatio = 0, nMaxMagicChanceRatio = 0;
    float fMinAvoidRatio = 0, fMaxAvoidRatio = 0;
    int nMinSPIncRatio = 0, nMaxSPIncRatio = 0;
    int nMinMeleeWpIncRatio = 0, nMaxMeleeWpIncRatio = 0;
    int nMinRangeWpIncRatio = 0, nMaxRangeWpIncRatio = 0;
    int nMinMagicWpIncRatio = 0, nMaxMagicWpIncRatio = 0;
    int nMinSkillDmgIncRatio = 0, nMaxSkillDmgIncRatio = 0;
    float fMinColdEffectRatio = 0, fMaxColdEffectRatio = 0;
};

inline constexpr char kWeaponTemplateFolder[] = "Item/WeaponPrefab/";

// The item table, with its rows also listed by the kinds that random loot is drawn from.
class ItemDataBase {
public:
    using RowList = std::vector<const ItemDBClass*>;

    ItemDataBase() = default;
    // The lists point into `database`, so a copy would point into the original.
    ItemDataBase(const ItemDataBase&) = delete;
    ItemDataBase& operator=(const ItemDataBase&) = delete;

    // The first row with that id, or none.
    const ItemDBClass* GetItemByID(int id) const;
    const ItemDBClass& GetItemByIndex(int index) const;
    int COUNT() const { return static_cast<int>(database.size()); }

    // Appends every row to the list of its kind.
    void fragDB();

    void Add(ItemDBClass row);
    // These move rows, so they empty the per-kind lists: call fragDB again afterwards.
    void Remove(const ItemDBClass& row);
    void RemoveAt(int index);
    void SortAlphabeticallyAtoZ();

    std::deque<ItemDBClass> database;
    RowList weapon, Armor, Accessory, Relic, Wing, set_weapon, set_Armor, set_Accessory;

private:
    RowList* ListFor(const ItemDBClass& row);
    void ClearLists();
};

}  // namespace ember
