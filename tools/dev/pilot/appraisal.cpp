/*
 * Scores gear and skill lines for the hero of the held record. Worth multiplies what an item adds
 * to the attack by the square root of what it adds to staying alive, and BestLesson weighs each
 * lesson's fixed gain against its next price. Both read the record afresh at each call, so a score
 * holds only until the hero's level, stats or skills change.
 */
#include "dev/pilot/appraisal.h"

#include <algorithm>

#include "game/record/my_info.h"
#include "items/item_manager.h"

namespace ember {
namespace {

// 50 gives 1.5, and 0 gives 1, which leaves a product as it was.
float PlusPercent(float percent) {
    return 1 + percent / 100;
}

float Offence(const ItemBase& item) {
    const heroStat& stat = Record().stat;
    const float power = item.TotalAttackPower() + item.fAttackPowerbyLevel * Record().nLevel;
    // The 100 keeps the divisor above zero for a hero with no attack power: an item's 30 against
    // 200 here gives a factor of 1.15.
    const float powerWorn = 100 + stat.nAttackPower + stat.fAttackPowerbyLevel * Record().nLevel;
    // Each half of the critical hit is weighed by the hero's other half: a ratio of 10 with a
    // critical power of 100 adds 10 * 100 / 200 = 5 percent.
    const float crits = (item.fCritRatio * stat.fCritPower + item.nCritPower * stat.fCritProb) / 200;
    const float options = (1 + power / powerWorn) * PlusPercent(item.nIncDmgRatio) * PlusPercent(crits) *
                          PlusPercent(item.fAttckSpeed) * PlusPercent(2 * item.nAllSkillIncrease) *
                          PlusPercent(item.nRecoveryMana / 2.0f + 5 * item.fHitRecoveryMana);
    // Only weapons go on to be scaled by damage, so their scores lie on another scale than those
    // of other gear.
    if (item.ItemType != eItemType_Weapon) return options;
    return options * (item.nWeaponDmgMin + item.nWeaponDmgMax) * PlusPercent(item.nAddDmgRatio) *
           ItemManager::GetWeaponWeight(item.WeightLevel(), item.IsSet()) *
           ItemManager::GetAttackSpeedByType(item.WeaponSpeedType);
}

float Toughness(const ItemBase& item) {
    const heroStat& stat = Record().stat;
    const float armour = item.nArmorDefense * ItemManager::GetArmorWeight(item.WeightLevel(), item.IsSet());
    const float healthOverAFight = item.fAddHPbyLevel * Record().nLevel + 10 * item.nRecoveryHP;
    // Armour counts relative to what is worn: 30 more on a defence of 40 gives 1 + 30 / 60 = 1.5.
    // The 20 keeps a bare hero from dividing by zero.
    return (1 + armour / (20 + stat.nPhixDefence)) * (1 + healthOverAFight / stat.fMaxHP) *
           PlusPercent(item.nIncDefRatio + item.fAvoidRatio + 30 * item.fHitRecoveryHP);
}

struct Lesson {
    eWeaponType heroClass;  // NONE: every class
    SkillLine line;
    float gain;  // roughly the percent by which a level of it strengthens the hero
};

constexpr Lesson kLessons[] = {
    {eWeaponType_NONE, {SkillType_Passive_Attack, 0}, 0.6f},
    {eWeaponType_NONE, {SkillType_Passive_Attack, 1}, 0.4f},
    {eWeaponType_NONE, {SkillType_Passive_Defence, 0}, 0.3f},
    {eWeaponType_NONE, {SkillType_Passive_Defence, 1}, 0.4f},
    {eWeaponType_DoubleHand, {skillType_Fury, 1}, 0.5f},
    {eWeaponType_DoubleHand, {skillType_WhirlWind, 0}, 1},
    {eWeaponType_DoubleHand, {skillType_Earthquake, 0}, 0.7f},
    {eWeaponType_DoubleHand, {skillType_OmniMode, 1}, 0.7f},
    {eWeaponType_Pistol, {skillType_Grenade, 2}, 0.7f},
    {eWeaponType_Pistol, {skillType_Nansa, 1}, 0.7f},
    {eWeaponType_Pistol, {skillType_FlyingAttack, 1}, 0.5f},
    {eWeaponType_Pistol, {skillType_Sentry, 0}, 5},
    {eWeaponType_Wand, {skillType_Orb, 1}, 0.4f},
    {eWeaponType_Wand, {skillType_FireBird, 1}, 0.7f},
    {eWeaponType_Wand, {skillType_Hydra, 0}, 5},
    {eWeaponType_Wand, {skillType_Meteo, 0}, 2},
};

// The index must exist within the skill, as `at` throws otherwise.
const subSkillstat& StateOf(SkillLine line) {
    return MyInfo::Instance().GetSkill(line.skill)->subSkill.at(line.index);
}

}  // namespace

// The countdown ends more attempts than death does, so toughness counts for less.
float Worth(const ItemBase& item) {
    // A toughness of 4 counts as 2.
    return Offence(item) * std::sqrt(Toughness(item));
}

int NextPrice(SkillLine line) {
    // The price climbs by a fixed step: 2 at first and 1 more a level makes 5 for the fourth.
    const subSkillstat& state = StateOf(line);
    return state.nPrice + state.nCurStat * state.nIncPrice;
}

SkillLine BestLesson(eWeaponType heroClass) {
    const auto gainPerSP = [&](const Lesson& lesson) {
        const subSkillstat& state = StateOf(lesson.line);
        const bool open = (lesson.heroClass == eWeaponType_NONE || lesson.heroClass == heroClass) &&
                          MyInfo::Instance().GetSkill(lesson.line.skill)->bBuySkill && state.nCurStat != state.nMaxStat;
        return open ? lesson.gain / static_cast<float>(NextPrice(lesson.line)) : 0;
    };
    // Closed lessons score 0, and the first of equals wins. When nothing is open, the first
    // lesson's line therefore comes back, so the answer alone does not prove that it can be
    // bought.
    return std::ranges::max(kLessons, {}, gainPerSP).line;
}

}  // namespace ember
