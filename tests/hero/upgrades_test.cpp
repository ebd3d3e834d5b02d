// Sub-skills, set bonuses and unique options, measured on an enemy: each must do what its text promises.
#include <map>

#include "hero/hero_weapon_info.h"
#include "items/item_base.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "training_test.h"

namespace ember {
namespace {

// Added after the enemy's own component, so the damage is worked out by the time it hears of a hit.
class HitLog : public Component {
public:
    std::vector<Ref<HeroWeaponInfo>> hits;

private:
    void OnTriggerEnter(Collider& other) override {
        const Ref<HeroWeaponInfo> hit = other.Sibling<HeroWeaponInfo>();
        if (hit && !Physics::IsReentry()) hits.push_back(hit);
    }
};

class Upgrades : public TrainingTest {
protected:
    struct Outcome {
        float firstHit = 0;
        float firstStun = 0;
        std::map<std::string, int> hitsBy;  // by the name of the collider's object
        float healed = 0;                   // shares of the maxima that the first hit gave back
        float refilled = 0;
    };

    // Uses the button on one enemy, with nothing left to chance in the damage.
    Outcome Use(int button, Vec2 enemyAt = {2.5f, 0}, float heldSeconds = 0) {
        ground.Reset();
        HitLog& log = ground.AddDummy(enemyAt.x, enemyAt.y).GetEntity().Add<HitLog>();
        hero.WornWeapon()->nWeaponDmgMin = hero.WornWeapon()->nWeaponDmgMax = 1000;
        stat.fCritProb = -1;
        stat.nRecoveryHP = stat.nRecoveryMANA = 0;
        stat.fCurMP = stat.fMaxMP = 10'000;
        stat.fCurHP = stat.fDestHP = stat.fMaxHP / 2;
        Hold(button);
        driver.Step();
        driver.Step();
        stat.fCurMP = stat.fMaxMP / 2;

        Outcome outcome;
        for (int frame = 0; frame < 9 * 60; ++frame) {
            if (static_cast<float>(frame) >= heldSeconds * 60) Hold(button, false);
            const float hp = stat.fDestHP, mp = stat.fCurMP;
            driver.Step();
            for (const Ref<HeroWeaponInfo>& hit : std::exchange(log.hits, {})) {
                ++outcome.hitsBy[hit->GetEntity().Name()];
                if (outcome.firstHit > 0) continue;
                outcome.firstHit = hit->nDamage.ToFloat();
                outcome.firstStun = hit->debuffType == DeBuffType_Stun ? hit->fStunTime + hit->fAddStunTime : 0;
                outcome.healed = (stat.fDestHP - hp) / stat.fMaxHP;
                outcome.refilled = (stat.fCurMP - mp) / stat.fMaxMP;
            }
        }
        return outcome;
    }

    static void Train(eSkillTpye skill, int line, int level) {
        MyInfo::Instance().GetSkill(skill)->subSkill.at(line).nCurStat = level;
    }
};

TEST_F(Upgrades, SubSkillsStrengthenStunAndHastenWithBothWeaponsOfTheirClass) {
    constexpr int kNone = -1;
    const struct {
        eSkillTpye skill;
        int heroClass, button;
        int damageLine, stunLine, cooldownLine;
        float damageAtFour = 1.2f, cooldownAtFour = 0.8f;
        float distance = 2.5f;
    } cases[] = {
        {skillType_Fury, 0, 2, 1, kNone, 3, 1.2f, 0.9f},
        {skillType_WhirlWind, 0, 3, 0, kNone, kNone},
        {skillType_Earthquake, 0, 4, 0, 1, 2},
        {skillType_Grenade, 1, 2, 2, 1, 3, 1.2f, 0.8f, 6},
        {skillType_Nansa, 1, 3, 1, kNone, 3},
        {skillType_FlyingAttack, 1, 4, 1, kNone, 2},
        {skillType_Sentry, 1, 5, 2, kNone, kNone, 1.2f, 1, 7},
        {skillType_Orb, 2, 2, 1, kNone, 2, 1.1f, 0.6f},
        {skillType_FireBird, 2, 3, 1, 2, 3},
        {skillType_Hydra, 2, 4, 1, kNone, kNone, 1.2f, 1, 8},
        {skillType_Meteo, 2, 5, 1, kNone, 2},
    };
    Train(skillType_Nansa, 0, 5);  // long enough not to miss by chance
    for (const auto& each : cases) {
        for (const int weapon : {2 * each.heroClass + 1, 2 * each.heroClass + 2}) {
            SCOPED_TRACE(testing::Message() << "weapon " << weapon << ", button " << each.button);
            ground.Wield(static_cast<eWeaponType>(weapon));
            const auto useAt = [&](int level) {
                for (const int line : {each.damageLine, each.stunLine, each.cooldownLine})
                    if (line != kNone) Train(each.skill, line, level);
                const Outcome outcome = Use(each.button, {each.distance, 0});
                return std::pair(outcome, hero.SkillSlot(each.button).skillInfo.fCoolTime);
            };
            const auto [plain, plainCooldown] = useAt(0);
            const auto [trained, trainedCooldown] = useAt(4);
            EXPECT_NEAR(trained.firstHit / plain.firstHit, each.damageAtFour, 0.01f);
            EXPECT_FLOAT_EQ(trained.firstStun - plain.firstStun, each.stunLine == kNone ? 0 : 2);
            EXPECT_FLOAT_EQ(trainedCooldown, plainCooldown * each.cooldownAtFour);
        }
    }
}

TEST_F(Upgrades, ALargerSkillReachesAnEnemyThatThePlainOneMisses) {
    const struct {
        eSkillTpye skill;
        eWeaponType weapon;
        int button;
        Vec2 enemyAt;
    } cases[] = {
        {skillType_Grenade, eWeaponType_Pistol, 2, {6, 2.4f}},
        {skillType_Orb, eWeaponType_Wand, 2, {5, 2.4f}},
        {skillType_FireBird, eWeaponType_Staff, 3, {5, 3}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.skill));
        ground.Wield(each.weapon);
        EXPECT_EQ(Use(each.button, each.enemyAt).firstHit, 0);
        Train(each.skill, 0, 5);
        EXPECT_GT(Use(each.button, each.enemyAt).firstHit, 0);
    }
}

TEST_F(Upgrades, SetsAddTheirOwnHits) {
    ground.WearSet(eItemSetType_SET01);
    EXPECT_EQ(Use(0, {6.5f, 0}).hitsBy["Coll_SpecialCharging"], 1);

    ground.WearSet(eItemSetType_SET04);
    Outcome fury = Use(2, {4.4f, 0});
    EXPECT_GT(fury.hitsBy["Magnet"] + fury.hitsBy["PillarFire"], 0);
    EXPECT_EQ(fury.hitsBy["Coll"], 1) << "the closing explosion";

    ground.WearSet(eItemSetType_SET05);
    EXPECT_EQ(Use(0).hitsBy["Coll_Explotion"], 1);
    EXPECT_GT(Use(4, {1.5f, 0}).hitsBy["Coll"], 5) << "the burning ground";
}

TEST_F(Upgrades, UniqueOptionsAddTheirOwnHits) {
    const auto totalHits = [](const Outcome& outcome) {
        int total = 0;
        for (const auto& [name, hits] : outcome.hitsBy) total += hits;
        return total;
    };
    ground.Wield(eWeaponType_DoubleHand);
    const int spinHits = totalHits(Use(3, {2, 0}, 6));
    ground.Wear(ground.RowWith(eItemUniquePropertyType_Herricane));
    EXPECT_GT(totalHits(Use(3, {2, 0}, 6)), spinHits + 10);

    ground.Wear(ground.RowWith(eItemUniquePropertyType_BombLava));
    EXPECT_GT(Use(2, {6, 0}).hitsBy["Coll"], 5);
}

TEST_F(Upgrades, SpellHitsGiveBackWhatTheGearPromises) {
    ground.Wear(ground.RowWith(eItemUniquePropertyType_MeteoHitHPRecovery));
    EXPECT_NEAR(Use(5).healed, 0.05f, 0.001f);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_HydraHitHPRecovery));
    EXPECT_NEAR(Use(4, {8, 0}).healed, 0.05f, 0.001f);
    ground.Wear(ground.RowWith(eItemUniquePropertyType_BirdStunMPRecovery));
    EXPECT_NEAR(Use(3).refilled, 0.03f, 0.001f);
    ground.WearSet(eItemSetType_SET03);
    EXPECT_NEAR(Use(3).refilled, 0.02f, 0.001f);
    ground.WearSet(eItemSetType_SET06);
    EXPECT_NEAR(Use(5).healed, 0.01f, 0.001f);
}

}  // namespace
}  // namespace ember
