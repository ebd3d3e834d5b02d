/*
 * Checks the damage, critical and cooldown formulas against results worked out by hand. The
 * fixture sets up one hero record, one weapon and one hit, which the tests adjust before calling a
 * formula. Weapon and hit are passed in, while the hero's stats, skills and relics reach the
 * formulas through the shared record. Changes build up within a test, so the order of its checks
 * matters.
 */
#include "hero/damage_formulas.h"

#include "allies/friend_base.h"
#include "game/record/my_info.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "support/world_test.h"

namespace ember {
namespace {

// A level-10 hero whose own numbers multiply every hit by 1.5 x 1.1 x 1.2 = 1.98, and a weapon worth 1.5 x 1.3 = 1.95.
class DamageFormulas : public WorldTest {
protected:
    DamageFormulas() {
        // Made first, so that the values below go to a fresh character and no relic or option from
        // another test carries over.
        MyInfo::Instance().currentCharInfo = std::make_unique<_CharacterInfo>();
        Record().nLevel = 10;
        heroStat& stat = Record().stat;
        stat.nAttackPower = 30;
        stat.fAttackPowerbyLevel = 2;
        stat.nIncDmgRatio = 20;
        stat.nAllSkillIncrease = 1;
        stat.fCritProb = 40;
        stat.fCritPower = 100;
        // Each bonus counts one level above nCurStat: (4 + 1) x 2 = 10% for normal hits, (9 + 1) x
        // 5 = 50% for skill hits, and (9 + 1) x 2 = 20% off the damage taken.
        Record().MySkillList = {
            {.skillType = SkillType_Passive_Attack,
             .subSkill = {{.nCurStat = 4, .fIncDescNumber = 2}, {.nCurStat = 9, .fIncDescNumber = 5}}},
            {.skillType = SkillType_Passive_Defence, .subSkill = {{.nCurStat = 9, .fIncDescNumber = 2}}},
        };
        weapon.nAddDmgRatio = 50;
        weapon.nItemLevel = 6;
        weapon.nMagicChanceRatio = 2;  // weighs as level 10
        weapon.WeaponSpeedType = eWeaponSpeedType_VerySlow;
    }

    // The caller fills in the bonus field for its kind. No test keeps the reference across a
    // second call, so it need not survive the list growing.
    static RelicBase& AddRelic(eItemRelicPropertyType kind, int stack) {
        RelicBase& relic = Record().RelicList.emplace_back();
        relic.etype = kind;
        relic.nStack = stack;
        return relic;
    }

    ItemBase weapon;
    HeroWeaponInfo hit;
};

TEST_F(DamageFormulas, NormalHit) {
    // 100 x 1.95 x 1.1 (passive) x 1.98 - 30
    EXPECT_NEAR(HeroHitDamage(weapon, 100, hit, 30).ToFloat(), 394.71f, 0.01f);
    AddRelic(eItemRelicPropertyType_NormalAtt, 1).fNormalDmg = 100;  // x 1.5
    EXPECT_NEAR(HeroHitDamage(weapon, 100, hit, 30).ToFloat(), 607.065f, 0.01f);
}

TEST_F(DamageFormulas, SkillHitUsesItsOwnPassiveAndRelicAndTheWeaponsSpeed) {
    hit.bSkillDamage = true;
    hit.fWeaponDmgRatio = 2;
    hit.fAddDmgRatio = 0.25f;
    // A relic for normal hits, here to show that it leaves a skill hit alone: its 1.5 is absent
    // from the product below.
    AddRelic(eItemRelicPropertyType_NormalAtt, 1).fNormalDmg = 100;
    AddRelic(eItemRelicPropertyType_SkillDmg, 1).fSkillDmg = 10;
    // 100 x 1.95 x 1.5 (passive) x 1.2 (relic) x 0.8 (speed) x 2 x 1.25 x 1.98 - 30
    EXPECT_NEAR(HeroHitDamage(weapon, 100, hit, 30).ToFloat(), 1359.96f, 0.01f);
    EXPECT_FLOAT_EQ(HeroCritChance(hit), 0.2f);
}

TEST_F(DamageFormulas, SetWeaponWeighsThirtyLevelsForEachOfItsOwn) {
    weapon.Rarity = eRarity_Set;
    weapon.nItemLevel = 1;
    // 100 x 1.5 x 3.7 x 1.1 x 1.98
    EXPECT_NEAR(HeroHitDamage(weapon, 100, hit, 0).ToFloat(), 1208.79f, 0.01f);
}

TEST_F(DamageFormulas, CriticalBonusAgainstAnUnhurtEnemyNeedsTheOption) {
    EXPECT_EQ(HeroCritDamage(100, true), 150);
    // The option raises the critical from 150 to 250, and only when the second argument is true.
    Record().stat.UniquePropertyAllList = {eItemUniquePropertyType_MaxHPCrit};
    EXPECT_EQ(HeroCritDamage(100, true), 250);
    EXPECT_EQ(HeroCritDamage(100, false), 150);
}

TEST_F(DamageFormulas, MercenaryHit) {
    const FriendStat mercenary{.fDmgUp = 0.5f, .fCritProb = 10, .fCritPower = 200};
    EXPECT_FLOAT_EQ(MercenaryRoll(weapon, 100), 120);
    // 120 x 1.3 x 1.98 x 0.5 - 30, without the hero's passive skill
    EXPECT_NEAR(MercenaryHitDamage(&weapon, 120, hit, mercenary, 30).ToFloat(), 124.44f, 0.01f);
    // With no weapon its factor drops out: 1 x 1.98 x 0.5 = 0.99.
    EXPECT_NEAR(MercenaryHitDamage(nullptr, 1, hit, mercenary, 0).ToFloat(), 0.99f, 0.001f);
    EXPECT_EQ(MercenaryCritDamage(100, mercenary), 150);

    // Fifty stacks double the hit before defence is taken off: 2 x 154.44 - 30 = 278.88.
    AddRelic(eItemRelicPropertyType_AttackFriend, 50).fAttackFriend = 100;
    EXPECT_NEAR(MercenaryHitDamage(&weapon, 120, hit, mercenary, 30).ToFloat(), 278.88f, 0.01f);
    EXPECT_FLOAT_EQ(MercenaryCritChance(mercenary), 0.15f);
    EXPECT_EQ(MercenaryCritDamage(100, mercenary), 175);
}

// The ally relic adds five points of critical chance from its tenth stack and half again to a critical from its
// fiftieth.
TEST_F(DamageFormulas, MercenaryCriticalsFollowTheAllyRelicsMilestones) {
    const FriendStat mercenary{.fCritProb = 10, .fCritPower = 200};
    RelicBase& relic = AddRelic(eItemRelicPropertyType_AttackFriend, 1);
    // The stacks lie on either side of each milestone. At 50 the critical's bonus grows from 50 to
    // 75.
    for (const auto& [stack, chance, critical] :
         {std::tuple{9, 0.1f, 150}, {10, 0.15f, 150}, {49, 0.15f, 150}, {50, 0.15f, 175}}) {
        relic.nStack = stack;
        EXPECT_FLOAT_EQ(MercenaryCritChance(mercenary), chance) << stack;
        EXPECT_EQ(MercenaryCritDamage(100, mercenary), critical) << stack;
    }
}

TEST_F(DamageFormulas, DamageToTheHero) {
    heroStat& stat = Record().stat;
    stat.nPhixDefence = 220;
    stat.nIncDefRatio = 10;
    // (320 - 100) / 2.2 x (1 - 0.2 - 0.1)
    EXPECT_NEAR(DamageToHero(320, false), 70, 0.001f);
    EXPECT_NEAR(DamageToHero(330, true), 70, 0.001f);
    stat.fDefenceBuff = 0.5f;
    EXPECT_NEAR(DamageToHero(320, false), 35, 0.001f);
    // Taking 100 off 10 would go below zero, so the result is held at 1.
    EXPECT_EQ(DamageToHero(10, false), 1);
}

TEST_F(DamageFormulas, CooldownReductionsAddUpAndTheRelicCountsFromAHundred) {
    Record().stat.nDecreaseSkillCoolTime = 20;
    RelicBase& relic = AddRelic(eItemRelicPropertyType_SkillDmg, 99);
    // 20 + 30 = 50% off; applied one after the other they would leave 5.6.
    EXPECT_FLOAT_EQ(SkillCooldown(10, 30), 5);
    relic.nStack = 100;
    // The relic takes a tenth of what the others leave, 5 x 0.9; added to them it would give 4.
    EXPECT_FLOAT_EQ(SkillCooldown(10, 30), 4.5f);
    // 4 x 0.9: the relic counts here, the hero's own 20% does not.
    EXPECT_FLOAT_EQ(EvasionCooldown(4), 3.6f);
}

}  // namespace
}  // namespace ember
