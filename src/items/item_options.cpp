/*
 * Rolls an item's random options from its table row. RollOptions draws distinct entries from the
 * row's list, and RollOption rolls each between the row's limits, finishes the number and stores
 * it in the item. One rule table ties each kind to its limits, its item field and its finish, and
 * the tooltip reads the same table through OptionRules(). The item's rarity, level and set must be
 * settled before rolling, because the bounds and finishes depend on them.
 */
#include "items/item_options.h"

#include <algorithm>

#include "items/item_manager.h"
#include "platform/core/draw.h"
#include "platform/core/number_format.h"
#include "platform/core/random.h"

namespace ember {
namespace {

using Row = ItemDBClass;
using enum OptionRule::Finish;

// Found by kind and not by position, and the first match wins, so a kind should appear once. Rows
// that name no finish take OptionRule's default. A new kind also needs its own line in
// LineList::AddOptions before a tooltip shows it.
constexpr OptionRule kRules[] = {
    {ePropertyType_AttackPower, "AttackPower", &Row::fMinAttackPower, &Row::fMaxAttackPower, &ItemBase::nAttackPower,
     AttackPower},
    {ePropertyType_IncDmgRatio, "IncDmgRatio", &Row::nIncMinDmgRatio, &Row::nIncMaxDmgRatio, &ItemBase::nIncDmgRatio},
    {ePropertyType_IncDefRatio, "IncDefRatio", &Row::nIncMinDefRatio, &Row::nIncMaxDefRatio, &ItemBase::nIncDefRatio},
    {ePropertyType_AttackPowerByLevel, "AttackPowerByLevel", &Row::fMinAttackPowerByLevel, &Row::fMaxAttackPowerByLevel,
     &ItemBase::fAttackPowerbyLevel, OneDecimal},
    {ePropertyType_AddHP, "AddHP", &Row::fMinAddHPByLevel, &Row::fMaxAddHPByLevel, &ItemBase::fAddHPbyLevel,
     OneDecimal},
    {ePropertyType_AddMANA, "AddMANA", &Row::nMinAddMANAByLevel, &Row::nMaxAddMANAByLevel, &ItemBase::fAddMANAbyLevel,
     OneDecimal},
    {ePropertyType_RecoveryHP, "RecoveryHP", &Row::nMinRecoveryHP, &Row::nMaxRecoveryHP, &ItemBase::nRecoveryHP},
    {ePropertyType_RecoveryMana, "RecoveryMana", &Row::nMinRecoveryMana, &Row::nMaxRecoveryMana,
     &ItemBase::nRecoveryMana},
    {ePropertyType_AllSkillIncrease, "AllSkillIncrease", &Row::nMinAllSkillIncrease, &Row::nMaxAllSkillIncrease,
     &ItemBase::nAllSkillIncrease},
    {ePropertyType_HitRecoveryHP, "HitRecoveryHP", &Row::fMinHitRecoveryHP, &Row::fMaxHitRecoveryHP,
     &ItemBase::fHitRecoveryHP, OneDecimal},
    {ePropertyType_HitRecoveryMana, "HitRecoveryMana", &Row::fMinHitRecoveryMana, &Row::fMaxHitRecoveryMana,
     &ItemBase::fHitRecoveryMana, OneDecimal},
    {ePropertyType_AddDmgRatio, "AddDmgRatio", &Row::nMinAddDmgRatio, &Row::nMaxAddDmgRatio, &ItemBase::nAddDmgRatio,
     RaisedByRarity},
    {ePropertyType_CritRatio, "CritRatio", &Row::fMinCritRatio, &Row::fMaxCritRatio, &ItemBase::fCritRatio,
     RaisedByRarity},
    {ePropertyType_CritPower, "CritPower", &Row::nMinCritPower, &Row::nMaxCritPower, &ItemBase::nCritPower,
     RaisedByRarity},
    {ePropertyType_AttackSpeed, "AttackSpeed", &Row::nMinAttckSpeed, &Row::nMaxAttckSpeed, &ItemBase::fAttckSpeed},
    {ePropertyType_ThroughRatio, "ThroughRatio", &Row::nMinThroughRatio, &Row::nMaxThroughRatio,
     &ItemBase::nThroughRatio, RaisedByRarity},
    {ePropertyType_MoveSpeed, "MoveSpeed", &Row::nMinMoveSpeed, &Row::nMaxMoveSpeed, &ItemBase::nMoveSpeed},
    {ePropertyType_StunRatio, "StunRatio", &Row::fMinStunRatio, &Row::fMaxStunRatio, &ItemBase::fStunRatio},
    {ePropertyType_AvoidRatio, "AvoidRatio", &Row::fMinAvoidRatio, &Row::fMaxAvoidRatio, &ItemBase::fAvoidRatio},
    {ePropertyType_ColdEffectRatio, "ColdEffectRatio", &Row::fMinColdEffectRatio, &Row::fMaxColdEffectRatio,
     &ItemBase::fColdEffectRatio, OneDecimal},
};

void RollOption(ItemBase& item, const Row& row, const OptionRule& rule) {
    const eRarity rarity = item.Rarity;
    // Whole limits take their own path, so that the roll can land on the maximum and the raise
    // uses the whole-number shares. Of the finishes, only RaisedByRarity has an effect here.
    if (rule.min.IsWhole()) {
        const int value = RollByRarity(rarity, ToInt(rule.min.Get(row)), ToInt(rule.max.Get(row)));
        const int finished = rule.finish == RaisedByRarity ? ItemManager::GetAddAbilityByRarity(rarity, value) : value;
        return rule.value.Set(item, static_cast<float>(finished));
    }
    const float value = RollByRarity(rarity, rule.min.Get(row), rule.max.Get(row));
    switch (rule.finish) {
        case AsRolled: return rule.value.Set(item, value);
        // Goes through text to keep one decimal, so a roll of 2.34 is stored as 2.3.
        case OneDecimal: return rule.value.Set(item, ParseFloat(FormatNumber(value, "F1")).value_or(0));
        case RaisedByRarity: return rule.value.Set(item, ItemManager::GetAddAbilityByRarity(rarity, value));
        case AttackPower:
            // For a set item the roll is the power itself; for others it is power per item level.
            // A roll of 4 at level 10 gives 40, which a unique item raises by a quarter to 50.
            const int power = item.IsSet() ? ToInt(value) : ItemManager::GetAttackPower(value, item.nItemLevel);
            item.nAttackPower = ItemManager::GetAddAbilityByRarity(rarity, power);
    }
}

}  // namespace

std::span<const OptionRule> OptionRules() {
    return kRules;
}

int RollByRarity(eRarity rarity, int min, int max) {
    // The whole-number Range leaves out its upper bound, hence max + 1. Rarity lifts only the
    // lower bound: for 10 to 20, an epic item adds 10 / 3 = 3 and rolls 13 to 20, while a set item
    // keeps the full range.
    return Random::Range(min + ItemManager::GetAddMinMax(rarity, max - min), max + 1);
}

float RollByRarity(eRarity rarity, float min, float max) {
    return Random::Range(min + ItemManager::GetAddMinMax(rarity, max - min), max);
}

// A rare item misses one listed option a third of the time and otherwise two; an epic one misses
// one or none, at even odds. With a short list the result may exceed it or fall below zero, and
// RollOptions copes with both.
int RollOptionCount(eRarity rarity, int listed) {
    switch (rarity) {
        case eRarity_Normal: return 2;
        case eRarity_Rare: return Random::Range(0, 3) == 0 ? listed - 1 : listed - 2;
        case eRarity_Epic: return Random::Range(0, 2) == 0 ? listed - 1 : listed;
        case eRarity_Unique:
        case eRarity_Set: return listed;
        default: return 0;
    }
}

void RollOptions(ItemBase& item, const ItemDBClass& row, int count) {
    // A copy, because drawing takes entries out and the row's own list has to stay whole for later
    // items.
    std::vector<eItemPropertyType> candidates = row.PropertyList;
    std::vector<eItemPropertyType> chosen;
    // Stops early when the list runs out, and a count of zero or less draws nothing.
    while (std::ssize(chosen) < count && !candidates.empty()) {
        chosen.push_back(DrawOutOf(candidates));
    }
    for (const eItemPropertyType kind : chosen) {
        const auto rule = std::ranges::find(kRules, kind, &OptionRule::kind);
        // A kind without a rule is skipped but has still used up one of the draws. Fields of kinds
        // that were not drawn keep the values they had.
        if (rule != std::end(kRules)) RollOption(item, row, *rule);
    }
}

}  // namespace ember
