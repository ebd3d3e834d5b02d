/*
 * Turns an item's fields into numbers: bonuses by rarity, attack and defence scores, damage per
 * second and the cost of raising levels. The small helpers above the ItemManager methods hold the
 * shared arithmetic, so a change to one moves several results; WeighedDamage, for instance, feeds
 * both the attack score and the damage per second. The scores are products of factors that start
 * at 1, so an option the item lacks leaves the result alone. ReCalcItemStat is the one method here
 * that writes to the item.
 */
#include <algorithm>

#include "game/record/my_info.h"
#include "items/item_manager.h"

namespace ember {
namespace {

constexpr int kItemLevelsPerSetLevel = 30;

float ShareByRarity(eRarity rarity, float rare, float epic, float uniqueOrSet) {
    switch (rarity) {
        case eRarity_Rare: return rare;
        case eRarity_Epic: return epic;
        case eRarity_Unique:
        case eRarity_Set: return uniqueOrSet;
        default: return 0;
    }
}

// A roll's lower bound rises by its range over this; 0 for no rise.
int RaiseDivisor(eRarity rarity) {
    return rarity == eRarity_Set ? 0 : ToInt(ShareByRarity(rarity, 6, 3, 2));
}

// One level of a set item weighs as much as thirty of another, so set level 1 enters the weight
// formulas as 30.
float WeighedLevel(int level, bool set) {
    return static_cast<float>(level) * (set ? kItemLevelsPerSetLevel : 1);
}

float Percent(float value) {
    return 1 + value / 100;
}

float WeighedDamage(const ItemBase& item) {
    return item.AverageDamage() * ItemManager::GetWeaponWeight(item.WeightLevel(), item.IsSet());
}

// Every 200 points add one whole base: 2 per level at hero level 50 plus a total of 100 gives 1 +
// 200 / 200 = 2.
float AttackPowerFactor(const ItemBase& item) {
    return 1 + (item.fAttackPowerbyLevel * Record().nLevel + item.TotalAttackPower()) / 200;
}

// A rarity outside the four priced ones costs 1 per level, and a weapon costs double. Three levels
// of a normal weapon at a price of 5 come to 3 * 5 * 2 = 30.
int PricedLevels(const ItemBase& item, int levels, std::array<int, 4> normalToUnique) {
    const int index = static_cast<int>(item.Rarity) - static_cast<int>(eRarity_Normal);
    const int price = index >= 0 && index < std::ssize(normalToUnique) ? normalToUnique[index] : 1;
    return levels * price * (item.ItemType == eItemType_Weapon ? 2 : 1);
}

}  // namespace

int ItemManager::GetAttackPower(float perLevel, int nItemLevel) {
    return MyInfo::Instance().currentCharInfo ? std::max(1, ToInt(nItemLevel * perLevel)) : 1;
}

// Whole and fractional values gain different shares, so the argument's type matters: a unique 20
// becomes 25 here, but 22.6 in the float overload.
int ItemManager::GetAddAbilityByRarity(eRarity rarity, int value) {
    return value + ToInt(value * ShareByRarity(rarity, 0.05f, 0.15f, 0.25f));
}

float ItemManager::GetAddAbilityByRarity(eRarity rarity, float value) {
    return value + value * ShareByRarity(rarity, 0.05f, 0.08f, 0.13f);
}

int ItemManager::GetAddArmorByRarity(eRarity rarity, int value) {
    return value + ToInt(value * ShareByRarity(rarity, 0.03f, 0.06f, 0.09f));
}

int ItemManager::GetAddMinMax(eRarity rarity, int range) {
    const int divisor = RaiseDivisor(rarity);
    return divisor == 0 ? 0 : range / divisor;
}

float ItemManager::GetAddMinMax(eRarity rarity, float range) {
    const int divisor = RaiseDivisor(rarity);
    return divisor == 0 ? 0 : range / divisor;
}

// Works back to the power per level from two levels earlier, then multiplies it by the present
// level: 80 at level 10 becomes 80 / 8 * 10 = 100. It needs the level raised beforehand, and each
// further call scales the stored power again.
void ItemManager::ReCalcItemStat(ItemBase& item) {
    const int level = item.GrownLevel();
    const int previousLevel = std::max(1, level - 2);
    item.nAttackPower = GetAttackPower(static_cast<float>(item.nAttackPower) / previousLevel, level);
}

// Grows with the square of the level: level 10 gives 1.3, while set level 1, weighed as 30, gives
// 3.7.
float ItemManager::GetWeaponWeight(int level, bool bSet) {
    const float weighed = WeighedLevel(level, bSet);
    return 1 + weighed * weighed * 0.003f;
}

float ItemManager::GetArmorWeight(int level, bool bSet) {
    return 1 + WeighedLevel(level, bSet) * 0.015f;
}

float ItemManager::GetArmorDefence(const ItemBase& item) {
    return std::max(GetArmorWeight(item.WeightLevel(), item.IsSet()) * static_cast<float>(item.nArmorDefense), 0.0f);
}

float ItemManager::GetAccWeight(int level) {
    return 1 + level * 0.1f;
}

float ItemManager::GetAttackSpeedByType(eWeaponSpeedType speed) {
    constexpr float kFactors[] = {1.2f, 1.1f, 1.0f, 0.9f, 0.8f, 0.7f};
    // A negative value becomes a huge index here, so the single comparison below covers both ends.
    const auto index = static_cast<size_t>(speed);
    return index < std::size(kFactors) ? kFactors[index] : 1;
}

float ItemManager::CalculateAttackPoint(const ItemBase* item) {
    if (!item) return 0;
    // An item with hardly any damage starts from 1, so that its options still give it a score.
    const float base = item->AverageDamage() < 1 ? 1 : WeighedDamage(*item);
    const float speed = item->ItemType == eItemType_Weapon ? GetAttackSpeedByType(item->WeaponSpeedType) : 1;
    return base * Percent(item->nAddDmgRatio) * AttackPowerFactor(*item) * Percent(item->nAllSkillIncrease * 5) *
           Percent(item->fCritRatio) * (1 + item->fHitRecoveryMana / 50) * Percent(item->nCritPower) * speed *
           Percent(item->fAttckSpeed) * Percent(item->nThroughRatio * 0.5f) * Percent(item->fColdEffectRatio * 0.5f) *
           Percent(item->nRecoveryMana) * Percent(item->fAddMANARatio * GetAccWeight(item->nItemLevel));
}

float ItemManager::CalculateDefencePoint(const ItemBase* item) {
    if (!item) return 0;
    const float base = item->nArmorDefense == 0 ? 1 : GetArmorDefence(*item);
    return base * (1 + item->fAddHPbyLevel / 10) * Percent(item->nRecoveryHP) * (1 + item->fHitRecoveryHP / 50) *
           Percent(item->fAvoidRatio) * Percent(item->fAddHPRatio * GetAccWeight(item->nItemLevel));
}

Decimal ItemManager::CalcWeaponDPS(const ItemBase& item) {
    return Decimal::Saturated(WeighedDamage(item) * Percent(item.nAddDmgRatio) *
                              GetAttackSpeedByType(item.WeaponSpeedType) * Percent(item.fAttckSpeed) *
                              AttackPowerFactor(item) * Percent(item.fCritRatio) * Percent(item.nCritPower));
}

int ItemManager::GetNeedMoneyLevelUp(const ItemBase& item, int levels) {
    return PricedLevels(item, levels, {5, 10, 15, 20});
}

int ItemManager::GetNeedGemLevelUp(const ItemBase& item, int levels) {
    return PricedLevels(item, levels, {5, 3, 2, 1});
}

}  // namespace ember
