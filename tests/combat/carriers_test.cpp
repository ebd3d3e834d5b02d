// The pooled shots and spells with their real templates, against an enemy that stands still.
#include "combat/flying_attack_special_disable.h"
#include "combat/grenade_disable.h"
#include "combat/magician_object_pool.h"
#include "combat/object_pool.h"
#include "combat/orb_disable.h"
#include "game/record/my_info.h"
#include "hero/hero_weapon_info.h"
#include "items/item_base.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "support/training_test.h"

namespace ember {
namespace {

// Counts the hero-side hits that reach its entity.
struct HitCounter : Component {
    void OnTriggerEnter(Collider& other) override {
        hits += other.Sibling<HeroWeaponInfo>() && !Physics::IsReentry() ? 1 : 0;
    }
    int hits = 0;
};

class Carriers : public TrainingTest {
protected:
    Vec3 Ahead(float metres, float height = 0) const {
        return hero.Position() + TrainingGround::Ahead() * metres + kUp * height;
    }
    HitCounter& AddTarget(float metres) { return ground.AddDummy(metres).GetEntity().Add<HitCounter>(); }
    Entity& Shoot(const Ref<Pool>& pool, float speed) {
        Entity& shot = *pool->Take(Ahead(1, 1.2f), LookRotation(TrainingGround::Ahead()));
        shot.Get<Body>()->SetVelocity(TrainingGround::Ahead() * speed);
        return shot;
    }
    // Seconds until it is back in its pool.
    float Lifetime(const Entity& carrier) {
        int frames = 0;
        for (; carrier.IsActive() && frames < 30 * 60; ++frames) driver.Step();
        return frames / 60.0f;
    }

    ObjectPool& pools = *ObjectPool::Instance();
    MagicianObjectPool& spells = *hero.heroObjectPool;
};

TEST_F(Carriers, EveryShotStrikesOnceAndReturnsToItsPoolOnEveryUse) {
    hero.WornWeapon()->nThroughRatio = 0;
    for (const Ref<Pool>& pool :
         {pools.Bullet01, pools.Friend_Bullet, pools.Bullet05, pools.SkeletonBolt, pools.ArrowNormal, pools.ArrowSummon,
          pools.HydraBall, pools.FrostHydraBall, pools.Friend_Mage_Shot, pools.Friend_Wizard_Shot, spells.FireBall,
          spells.BigFireBall, spells.FrostBall, spells.FrostShot, spells.FireBird, spells.IceBird}) {
        for (int use = 0; use < pool->GetEntity().ChildCount() + 1 && use < 3; ++use) {
            ground.Reset();
            const HitCounter& target = AddTarget(6);
            EXPECT_LT(Lifetime(Shoot(pool, 20)), 3) << pool->Source().Name();
            EXPECT_EQ(target.hits, 1) << pool->Source().Name();
        }
    }
}

// A monster on the steps above or below stands higher or lower than the hero that shoots at it. Spells burst on the
// floor, so a target sunk into it is for the bullets alone.
TEST_F(Carriers, ShotsAtTheFacedTargetClimbOrFallToItsHeight) {
    struct Case {
        eWeaponType weapon;
        std::initializer_list<float> heights;
    };
    for (const auto& [weapon, heights] :
         {Case{eWeaponType_Pistol, {2.5f, -2.5f}}, Case{eWeaponType_HeavyGun, {2.5f, -2.5f}},
          Case{eWeaponType_Wand, {2.5f}}, Case{eWeaponType_Staff, {2.5f}}}) {
        ground.Wield(weapon);
        for (const float height : heights) {
            ground.Reset();
            EnemyBase& target = ground.AddDummy(6);
            target.GetEntity().SetPosition(target.Position() + kUp * height);
            const HitCounter& hits = target.GetEntity().Add<HitCounter>();
            Hold(0);
            driver.Wait(3);
            Hold(0, false);
            EXPECT_GT(hits.hits, 0) << "weapon " << static_cast<int>(weapon) << " at " << height << " m";
        }
    }
}

TEST_F(Carriers, PiercingFollowsTheWeaponExceptForAnAlly) {
    struct Case {
        Ref<Pool> pool;
        int throughRatio;
        int hitsBehind;
    };
    for (const Case& shot :
         {Case{pools.Bullet01, 0, 0}, {pools.Bullet01, 99, 1}, {pools.ArrowNormal, 99, 0}, {pools.ArrowSummon, 0, 1}}) {
        ground.Reset();
        hero.WornWeapon()->nThroughRatio = shot.throughRatio;
        AddTarget(4);
        const HitCounter& behind = AddTarget(8);
        Lifetime(Shoot(shot.pool, 30));
        EXPECT_EQ(behind.hits, shot.hitsBehind) << shot.pool->Source().Name() << " at " << shot.throughRatio;
    }
}

// Piercing is for bodies: a wall stops every bullet and arrow, so that none strikes a monster in the next room.
TEST_F(Carriers, AWallStopsEvenAPiercingShot) {
    for (const Ref<Pool>& pool : {pools.Bullet01, pools.Bullet04, pools.ArrowNormal, pools.ArrowSummon}) {
        ground.Reset();
        hero.WornWeapon()->nThroughRatio = 99;
        Entity& wall = Entity::Create("Cover").SetLayer("Cover").SetPosition(Ahead(3));
        wall.SetRotation(LookRotation(TrainingGround::Ahead())).Add<BoxCollider>(Vec3(6, 3, 0.5f), kUp * 1.5f);
        const HitCounter& behind = AddTarget(6);
        const Entity& shot = Shoot(pool, 30);
        EXPECT_LT(Lifetime(shot), 0.2f) << pool->Source().Name();
        EXPECT_EQ(behind.hits, 0) << pool->Source().Name();
        wall.DestroyNow();
    }
}

TEST_F(Carriers, WhatFallsExplodesOnceOnTheFloor) {
    for (const Ref<Pool>& pool : {pools.Bullet02, pools.Bullet03, pools.CannonNansa, pools.Friend_Wizard_SmallMeteo,
                                  spells.Meteo, spells.FrostMeteo}) {
        ground.Reset();
        const HitCounter& target = AddTarget(6);
        Entity& shell = *pool->Take(Ahead(1, 5));
        shell.Get<Body>()->SetVelocity(Normalized(Ahead(5) - shell.Position()) * 25.0f);
        EXPECT_LT(Lifetime(shell), 3.5f) << pool->Source().Name();
        EXPECT_EQ(target.hits, 1) << pool->Source().Name();
    }
}

TEST_F(Carriers, AnOrbSlowsAtItsFirstEnemyAndKeepsStriking) {
    const HitCounter& target = AddTarget(5);
    Entity& orb = *spells.Orb_Fire->Take(Ahead(1, 1.2f));
    orb.Get<OrbDisable>()->Shot(TrainingGround::Ahead(), 8);
    driver.Wait(1);
    EXPECT_NEAR(Length(orb.Get<Body>()->Velocity()), 3, 0.01f);
    EXPECT_NEAR(Lifetime(orb), 2.5f, 0.05f);
    EXPECT_GE(target.hits, 4);
}

TEST_F(Carriers, BurningGroundStrikesInPulsesForItsTime) {
    const HitCounter& target = AddTarget(1.8f);
    EXPECT_NEAR(Lifetime(*spells.PillarFire->Take(Ahead(0))), 5, 0.1f);
    EXPECT_NEAR(target.hits, 5, 1);

    ground.Reset();
    const HitCounter& burnt = AddTarget(5);
    Entity& patch = *pools.FlyingAttackSpecial->Take(Ahead(4));
    patch.Get<FlyingAttackSpecialDisable>()->StartSkill(false, 3);
    driver.Wait(1);
    EXPECT_EQ(burnt.hits, 0);
    EXPECT_NEAR(Lifetime(patch), 4.1f, 0.2f);
    EXPECT_NEAR(burnt.hits, 14, 1);
}

// The patch is stretched in its own X and Y by a node that stands upright, so its marks on the floor must be measured
// in the world: stretched along one way only, they showed a streak with the fire reaching past both its sides.
TEST_F(Carriers, ABurningPatchIsMarkedAsFarAsItBurnsEveryWay) {
    for (const float scale : {2.3f, 3.0f}) {
        ground.Reset();
        Entity& patch = *pools.FlyingAttackSpecial->Take(Ahead(4));
        patch.Get<FlyingAttackSpecialDisable>()->StartSkill(false, scale);
        const float reach = patch.Find("Scale/Coll")->Get<Collider>()->WorldBounds().Size().x / 2;
        EXPECT_NEAR(reach, 0.8f * scale, 0.01f);
        for (const Ref<SpriteRenderer>& mark : patch.Find("Scale/Floor")->GetAllInChildren<SpriteRenderer>(true)) {
            const Vec2 size = mark->WorldSize();
            EXPECT_NEAR(size.x, size.y, 0.01f) << mark->GetEntity().Name() << " at " << scale;
            EXPECT_GT(size.y / 2, reach) << mark->GetEntity().Name() << " at " << scale;
        }
    }
}

TEST_F(Carriers, AGrenadeComesToRestNearItsTargetEvenAfterOneWasCutShort) {
    for (int use = 0; use < 2; ++use) {
        ground.Reset();
        const HitCounter& target = AddTarget(6);
        Entity& grenade = *pools.Grenade->Take(Ahead(0, 1.5f));
        grenade.Get<GrenadeDisable>()->Throw(TrainingGround::Ahead(), 500);
        driver.Wait(2.95f);
        EXPECT_EQ(target.hits, 0);
        EXPECT_NEAR(Distance(grenade.Position(), hero.Position()), 6, 1);
        driver.Wait(0.12f);
        EXPECT_EQ(target.hits, 1);
    }
}

TEST_F(Carriers, TurretsAndHydrasShootOnlyAtWhatIsThereAndThenLeave) {
    struct Case {
        Ref<Pool> pool;
        float seconds;
        int leastHits;
    };
    for (const Case& fighter :
         {Case{pools.Turret, 10.8f, 29}, {spells.Hydra, 15.9f, 16}, {spells.FrostHydra, 15.9f, 16}}) {
        ground.Reset();
        const HitCounter& target = AddTarget(7);
        Entity& gone = ground.AddDummy(2, 5).GetEntity();
        const Entity& placed = *fighter.pool->Take(Ahead(2));
        driver.Wait(0.05f);
        gone.SetActive(false);
        EXPECT_NEAR(Lifetime(placed), fighter.seconds, 0.7f) << fighter.pool->Source().Name();
        EXPECT_GE(target.hits, fighter.leastHits) << fighter.pool->Source().Name();
    }
}

// Each level takes 5 ms off both halves of a shot, whether or not that adds up to a whole frame.
TEST_F(Carriers, EveryLevelOfTheSentrysRateOfFireShortensItsCourse) {
    subSkillstat& rate = MyInfo::Instance().GetSkill(skillType_Sentry)->subSkill.at(1);
    for (int level = 0; level <= rate.nMaxStat; ++level) {
        rate.nCurStat = level;
        ground.Reset();
        const float halfShot = 0.05f + 0.05f * (1 - rate.fIncDescNumber * static_cast<float>(level) / 100);
        // Thirty shots, two pauses between the bursts, the wait before the fade and the fade itself, to a few frames.
        const float course = 60 * halfShot + 1.6f + 1.5f + 1 / 0.6f;
        EXPECT_NEAR(Lifetime(*pools.Turret->Take(Ahead(2))), course, 4 / 60.0f) << level;
    }
}

}  // namespace
}  // namespace ember
