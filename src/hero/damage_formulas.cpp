/*
 * Computes what hits of the hero and of mercenaries do, what blows cost the hero, and the critical
 * chances. A hit function gives the damage before the critical roll; the caller rolls against the
 * chance and passes that damage on to the matching critical function. Nothing is kept between
 * calls: the record and relics are read anew each time. In the two hit functions defence comes off
 * last, after every factor.
 */
#include "hero/damage_formulas.h"

#include <algorithm>

#include "allies/friend_base.h"
#include "game/record/my_info.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "items/item_manager.h"

namespace ember {
namespace {

// Each step multiplies as floats and keeps the product as a decimal, that is, to seven digits. However a record's
// figures multiply, a blow stops at the largest decimal rather than stopping the game.
Decimal Times(const Decimal& value, float factor) {
    return Decimal::Saturated(value.ToFloat() * factor);
}

float PlusPercent(float percent) {
    // Turns a percentage into a factor: 25 becomes 1.25.
    return percent / 100 + 1;
}

float PlusPercent(int percent) {
    return PlusPercent(static_cast<float>(percent));
}

// Equipment adds levels to the passive skills only.
float PassivePercent(eSkillTpye skill, int line) {
    const subSkillstat& sub = SubSkill(skill, line);
    // The sum is made in 64 bits so that a large item bonus cannot overflow it. At 1.5 per level,
    // level 4 with 2 added levels gives 9 percent.
    return sub.fIncDescNumber * static_cast<float>(int64_t{sub.nCurStat} + Record().stat.nAllSkillIncrease);
}

float Weight(const ItemBase& weapon) {
    return ItemManager::GetWeaponWeight(weapon.WeightLevel(), weapon.IsSet());
}

float PowerFactor() {
    const heroStat& stat = Record().stat;
    // At 0.5 per level, level 20 and an attack power of 30 make 40 percent, a factor of 1.4.
    return PlusPercent(stat.fAttackPowerbyLevel * static_cast<float>(Record().nLevel) +
                       static_cast<float>(stat.nAttackPower));
}

Decimal WithHitRatios(const Decimal& base, const HeroWeaponInfo& hit) {
    return Decimal::Saturated(base.ToFloat() * hit.fWeaponDmgRatio * (hit.fAddDmgRatio + 1));
}

int MercenaryRelics() {
    return MyInfo::Instance().RelicStack(eItemRelicPropertyType_AttackFriend);
}

}  // namespace

Decimal HeroHitDamage(const ItemBase& weapon, int roll, const HeroWeaponInfo& hit, float defence) {
    const MyInfo& info = MyInfo::Instance();
    Decimal base = Times(Times(roll, PlusPercent(weapon.nAddDmgRatio)), Weight(weapon));
    base = Times(base, PlusPercent(PassivePercent(SkillType_Passive_Attack, hit.bSkillDamage ? 1 : 0)));
    if (hit.bSkillDamage) {
        if (const RelicBase* relic = info.GetRelic(eItemRelicPropertyType_SkillDmg))
            base = Times(base, relic->fSkillDmg / 50 + 1);
        // Attack speed raises skill hits only; a normal hit leaves it out.
        base = Times(base, ItemManager::GetAttackSpeedByType(weapon.WeaponSpeedType));
    } else if (const RelicBase* relic = info.GetRelic(eItemRelicPropertyType_NormalAtt)) {
        // The divisor is four times that of the skill relic: a value of 50 gives 1.25 here and 2
        // there.
        base = Times(base, relic->fNormalDmg / 200 + 1);
    }
    // The level counts twice, within PowerFactor and again as a plain percentage, where level 20
    // gives 1.2.
    return Decimal::Saturated(WithHitRatios(base, hit).ToFloat() * PowerFactor() * PlusPercent(Record().nLevel) *
                                  PlusPercent(Record().stat.nIncDmgRatio) -
                              defence);
}

float HeroCritChance(const HeroWeaponInfo& hit) {
    // A percentage becomes a fraction, halved for skills: 30 gives 0.3 for a normal hit and 0.15
    // for a skill.
    return Record().stat.fCritProb / 100 * (hit.bSkillDamage ? 0.5f : 1);
}

Decimal HeroCritDamage(const Decimal& damage, bool enemyUnhurt) {
    float power = Record().stat.fCritPower;
    // A power of 100 multiplies damage by 1.5; with the 200 added here the factor is 2.5.
    if (enemyUnhurt && HasUnique(eItemUniquePropertyType_MaxHPCrit)) power += 200;
    return Times(damage, 1 + power * 0.005f);
}

float MercenaryRoll(const ItemBase& weapon, int roll) {
    // Speed and the weapon's added percentage are already in this roll, so MercenaryHitDamage
    // applies only the weight.
    return static_cast<float>(roll) * ItemManager::GetAttackSpeedByType(weapon.WeaponSpeedType) *
           PlusPercent(weapon.nAddDmgRatio);
}

Decimal MercenaryHitDamage(const ItemBase* weapon, float roll, const HeroWeaponInfo& hit, const FriendStat& mercenary,
                           float defence) {
    const Decimal base = WithHitRatios(Decimal::Saturated(roll * (weapon ? Weight(*weapon) : 1)), hit);
    Decimal damage = Decimal::Saturated(base.ToFloat() * PowerFactor() * PlusPercent(Record().stat.nIncDmgRatio) *
                                        PlusPercent(Record().nLevel) * mercenary.fDmgUp);
    if (const RelicBase* relic = MyInfo::Instance().GetRelic(eItemRelicPropertyType_AttackFriend))
        damage = Times(damage, PlusPercent(relic->fAttackFriend));
    return Decimal::Saturated(damage.ToFloat() - defence);
}

float MercenaryCritChance(const FriendStat& mercenary) {
    return (MercenaryRelics() >= 10 ? 0.05f : 0) + mercenary.fCritProb / 100;
}

Decimal MercenaryCritDamage(const Decimal& damage, const FriendStat& mercenary) {
    const float bonus = MercenaryRelics() >= 50 ? 0.5f : 0;
    // The two powers multiply, and the whole is halved on return: 200 for the mercenary and 100
    // for the hero give 3, so 1.5 times the damage. The relic bonus of 0.5 is halved with it.
    const float factor = bonus + 1 + mercenary.fCritPower / 100 * Record().stat.fCritPower * 0.01f;
    return Decimal::Saturated(damage.ToFloat() * factor * 0.5f);
}

float DamageToHero(float blow, bool paladin) {
    const heroStat& stat = Record().stat;
    float defence = static_cast<float>(stat.nPhixDefence);
    if (paladin) defence += defence * 0.1f;
    // The two reductions add up rather than multiply: 10 and 20 percent leave 0.7.
    const float left =
        1 - PassivePercent(SkillType_Passive_Defence, 0) / 100 - static_cast<float>(stat.nIncDefRatio) / 100;
    // A blow of 320 against a defence of 220 gives (320 - 100) / 2.2 = 100, and 70 if 0.7 is left
    // and no buff is on. A product of zero or less comes out as 1.
    return std::max((blow - defence / 2.2f) / 2.2f * left * (1 - stat.fDefenceBuff), 1.0f);
}

}  // namespace ember
