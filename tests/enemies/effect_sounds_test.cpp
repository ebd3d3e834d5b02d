#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "combat/hit_effect_pool.h"
#include "combat/magician_object_pool.h"
#include "combat/object_pool.h"
#include "combat/projectile_missile_disable.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/species/unique_monsters.h"
#include "hero/hero_main.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "support/yard_test.h"

namespace ember {
namespace {

using EffectSounds = YardTest;

// Whether the effect is heard: its own sound, not the hit it strikes or its caster's voice.
bool Heard(const Entity& effect) {
    return std::ranges::any_of(effect.GetAllInChildren<SoundSource>(), [](const Ref<SoundSource>& source) {
        return source->IsPlaying() && source->Length() > 0;
    });
}

bool Heard(const Pool& pool) {
    return Heard(pool.GetEntity());
}

// The clips of the voices that began, and of those stopped before their end.
class Voices {
public:
    Voices() {
        output.onVoice = [this](int voice, const std::string& clip) {
            if (!clip.empty())
                began[voice] = clip;
            else
                cut.push_back(began[voice]);
        };
    }
    long Began(const std::string& clip) const {
        return std::ranges::count_if(began, [&](const auto& voice) { return voice.second == clip; });
    }
    bool Cut(const std::string& clip) const { return std::ranges::find(cut, clip) != cut.end(); }

private:
    AudioOutput output{AudioOutput::Kind::Loopback};
    std::map<int, std::string> began;
    std::vector<std::string> cut;
};

// Across the way ahead of the hero.
Entity& WallAhead(float distance) {
    const Vec3 ahead = TrainingGround::Ahead();
    Entity& wall = Entity::Create("Cover").SetLayer("Cover");
    wall.SetPosition(Hero::Instance()->Position() + ahead * distance).SetRotation(LookRotation(ahead));
    wall.Add<BoxCollider>(Vec3(6, 3, 0.5f), kUp * 1.5f);
    return wall;
}

struct Spell {
    const char* skill;
    Ref<Pool> ObjectPool::*pool;
    float silentSeconds;  // before it is heard: the ground fire's flames take only after its mark has warned
};

// Every spell of a champion is heard where it appears, and the ground fire as its flames take.
TEST_F(EffectSounds, EveryChampionSpellIsHeardWhenItTakesEffect) {
    const Spell spells[]{
        {"ElectroBall", &ObjectPool::ES_ElectroBall, 0},
        {"ElectroBeam", &ObjectPool::ES_ElectroBeam, 0},
        {"FireShield", &ObjectPool::ES_FireShield, 0},
        {"GroundFire", &ObjectPool::ES_GroundFire, 0.9f},
    };
    for (const Spell& spell : spells) {
        SCOPED_TRACE(spell.skill);
        yard.Clear();
        const Pool& pool = *(ObjectPool::Instance().Get()->*spell.pool);
        ASSERT_TRUE(driver.WaitUntil([&] { return !Heard(pool); }, 10));
        yard.CastOnce(yard.SpawnStill("Enemy_MaskedOrc", 9), spell.skill);
        if (spell.silentSeconds > 0) {
            EXPECT_FALSE(driver.WaitUntil([&] { return Heard(pool); }, spell.silentSeconds)) << "before the flames";
        }
        EXPECT_TRUE(driver.WaitUntil([&] { return Heard(pool); }, 0.5f));
    }
}

// A champion's frost is heard once as it bursts; a copy taken again does not sound its last burst.
TEST_F(EffectSounds, AChampionsFrostIsHeardOnlyAsItBursts) {
    const Pool& pool = *ObjectPool::Instance()->ES_Frost;
    for (int cast = 0; cast < 4; ++cast) {
        SCOPED_TRACE(fmt::format("cast {}", cast + 1));
        yard.Clear();
        const Voices voices;
        yard.CastOnce(yard.SpawnStill("Enemy_MaskedOrc", 9), "Frost");
        const auto showing = [&] { return std::ranges::any_of(pool.InUse(), &Entity::IsActive); };
        ASSERT_TRUE(driver.WaitUntil(showing, 1));
        ASSERT_TRUE(driver.WaitUntil([&] { return !showing(); }, 8));
        EXPECT_EQ(voices.Began("Crush_Ice"), 1);
        EXPECT_FALSE(voices.Cut("Crush_Ice"));
    }
}

struct Leap {
    const char* kind;
    int code;  // of its leap
};

// The shock where it lands, the keeper's taken from its pool and a unique monster's its own.
Ref<Entity> LandingShown(const EnemyBase& leaper) {
    if (const auto* unique = dynamic_cast<const LeapingUnique*>(&leaper))
        return unique->effect_JumpAttack->IsActive() ? unique->effect_JumpAttack : nullptr;
    for (const Ref<Entity>& landing : ObjectPool::Instance()->Demon_JumpAttack->InUse())
        if (landing->IsActive()) return landing;
    return nullptr;
}

// A leap lands with a thud of its own, whether or not it meets the hero.
TEST_F(EffectSounds, EveryLeapIsHeardAsItLands) {
    const Leap leaps[]{
        {"Demon_Juggernaut", 60}, {"Enemy_DK_DarkDragon", 31}, {"Enemy_DK_HumanBear", 30}, {"Enemy_DK_DualBlade", 30}};
    for (const Leap& leap : leaps) {
        SCOPED_TRACE(leap.kind);
        yard.Clear();
        EnemyBase& leaper = yard.SpawnStill(leap.kind, 6);
        leaper.AnimatorControl->SetInteger("state", leap.code);
        Ref<Entity> landing;
        ASSERT_TRUE(driver.WaitUntil([&] { return (landing = LandingShown(leaper)) != nullptr; }, 4));
        EXPECT_TRUE(driver.WaitUntil([&] { return Heard(*landing); }, 0.1f));
    }
}

struct Rain {
    const char* kind;
    int code;  // of the spell that calls the meteors down
    Ref<Pool> ObjectPool::*pool;
};

// A keeper's meteor is heard from the moment it starts to fall, before its blast.
TEST_F(EffectSounds, EveryKeepersMeteorIsHeardFalling) {
    const Rain rains[]{{"Demon_Necromancer", 70, &ObjectPool::Demon_Meteo},
                       {"Demon_FrozenMage", 60, &ObjectPool::Demon_IceMeteo}};
    for (const Rain& rain : rains) {
        SCOPED_TRACE(rain.kind);
        yard.Clear();
        yard.SpawnStill(rain.kind, 9).AnimatorControl->SetInteger("state", rain.code);
        const Pool& pool = *(ObjectPool::Instance().Get()->*rain.pool);
        Ref<Entity> meteor;
        const auto falling = [&] {
            for (const Ref<Entity>& copy : pool.InUse())
                if (copy->IsActive()) meteor = copy;
            return meteor != nullptr;
        };
        ASSERT_TRUE(driver.WaitUntil(falling, 4));
        EXPECT_TRUE(driver.WaitUntil([&] { return Heard(*meteor); }, 0.1f));
        EXPECT_FALSE(meteor->Get<ProjectileMissileDisable>()->ExpolsionEffect->IsActive()) << "heard only as it burst";
    }
}

struct Bolt {
    Ref<Pool> ObjectPool::*pool;
    float speed;
};

// Fires one shot from beside the hero at a wall ahead, or from ahead at the hero, and waits for its burst. On a
// wall its sound plays out whole, however soon the burst's sparks die.
bool HeardBursting(Driver& driver, EnemyYard& yard, Pool& pool, float speed, bool onWall) {
    const Voices voices;
    const Vec3 ahead = TrainingGround::Ahead();
    const Vec3 hero = Hero::Instance()->Position() + kUp * 1.2f;
    yard.Clear();
    Entity& wall = WallAhead(5);
    const Vec3 heading = onWall ? ahead : -ahead;
    const Ref<Entity> shot = pool.Take(hero + ahead * (onWall ? 1.5f : 3.5f), LookRotation(heading));
    EnemyWeaponInfo::Bind(shot, yard.SpawnStill("Enemy_Skeleton01", 3, 3));
    shot->Get<Body>()->SetVelocity(heading * speed);
    const Entity& burst = *shot->Get<ExplodingProjectile>()->ExpolsionEffect;
    const bool burst_shown = driver.WaitUntil([&] { return burst.IsActive(); }, 1);
    const bool heard = burst_shown && driver.WaitUntil([&] { return Heard(burst); }, 0.1f);
    if (heard) {
        EXPECT_TRUE(driver.WaitUntil([&] { return !burst.IsActive(); }, 3));
        EXPECT_FALSE(voices.Cut(burst.GetInChildren<SoundSource>(true)->clip)) << "cut short as the burst ended";
    }
    wall.DestroyNow();
    EXPECT_TRUE(burst_shown) << "no burst";
    return heard;
}

// A monster's bolt is heard where it bursts on a wall, as on a body. A body plays that sound itself, so its burst
// there stays quiet.
TEST_F(EffectSounds, EveryBoltIsHeardBurstingOnAWall) {
    const Bolt bolts[]{{&ObjectPool::RedBatShot, 12},     {&ObjectPool::GoblinWizardShot, 14},
                       {&ObjectPool::Lich_Magic, 14},     {&ObjectPool::Puple_Fireball, 14},
                       {&ObjectPool::Demon_FireBall, 12}, {&ObjectPool::Demon_Punch, 15},
                       {&ObjectPool::Bullet_Enemy01, 25}};
    for (const bool onWall : {true, false}) {
        for (const Bolt& bolt : bolts) {
            Pool& pool = *(ObjectPool::Instance().Get()->*bolt.pool);
            SCOPED_TRACE(fmt::format("{} {}", pool.Source().Name(), onWall ? "on a wall" : "on the hero"));
            EXPECT_EQ(HeardBursting(driver, yard, pool, bolt.speed, onWall), onWall);
        }
    }
}

// The hero's frost bolts, the hydras' and the wizard's fire balls and the drones' bullets have no burst sound of their
// own: a monster plays their hit, and a wall the same. The other fire balls and the frost lance burst with their own.
TEST_F(EffectSounds, TheHerosBoltsAreHeardBurstingOnAWall) {
    const ObjectPool& pools = *ObjectPool::Instance();
    const MagicianObjectPool& spells = *dynamic_cast<const Hero_Main&>(*Hero::Instance()).heroObjectPool;
    for (const Ref<Pool>& pool :
         {spells.FrostBall, pools.FrostHydraBall, pools.Friend_Mage_Shot, spells.FrostShot, spells.FireBall,
          spells.BigFireBall, pools.HydraBall, pools.Friend_Wizard_Shot, pools.Bullet05, pools.SkeletonBolt}) {
        SCOPED_TRACE(pool->Source().Name());
        EXPECT_TRUE(HeardBursting(driver, yard, *pool, 20, true));
    }
}

struct Shot {
    Ref<Pool> ObjectPool::*pool;
    HitEffectType shown;
    const char* clip;
};

// An arrow or a bullet of either side shows its small hit on a wall, and is heard whole, as on a body. A fan of them
// that meets the wall at once is heard once.
TEST_F(EffectSounds, ArrowsAndBulletsHitWallsAsTheyHitBodies) {
    const Shot shots[]{
        {&ObjectPool::Bullet01, HitType_Bullet, "Hit_Normal"},
        {&ObjectPool::Bullet04, HitType_Bullet, "Hit_Normal"},  // not an armour-piercing charge
        {&ObjectPool::Friend_Bullet, HitType_Bullet, "Hit_Normal"},
        {&ObjectPool::Bullet_HeavyGun, HitType_Bullet, "Hit_Normal"},
        {&ObjectPool::Bullet_HeavyGunSpecial, HitType_Bullet, "Hit_Normal"},
        {&ObjectPool::ArrowNormal, HitType_Arrow, "Hit_NormalArrow"},
        {&ObjectPool::ArrowSummon, HitType_Arrow, "Hit_NormalArrow"},
        {&ObjectPool::Friend_Hunter_Arrow, HitType_Arrow, "Hit_NormalArrow"},
        {&ObjectPool::Brave_Arrow, HitType_Arrow, "HeroHit_Axe"},
    };
    const HitEffectPool& effects = *HitEffectPool::Instance();
    const Vec3 ahead = TrainingGround::Ahead();
    for (const Shot& shot : shots) {
        Pool& pool = *(ObjectPool::Instance().Get()->*shot.pool);
        SCOPED_TRACE(pool.Source().Name());
        yard.Clear();
        const Voices voices;
        Entity& wall = WallAhead(6);
        EnemyBase& archer = yard.SpawnStill("Enemy_Skeleton01", 3, 3);
        const Vec3 from = Hero::Instance()->Position() + kUp * 1.2f + ahead * 2.5f;
        for (const float yaw : {-4.0f, 0.0f, 4.0f}) {
            const Vec3 heading = AngleAxis(yaw, kUp) * ahead;
            const Ref<Entity> taken = pool.Take(from, LookRotation(heading));
            EnemyWeaponInfo::Bind(taken, archer);
            taken->GetInChildren<Body>()->SetVelocity(heading * 25.0f);
        }
        const Pool& shown = *(shot.shown == HitType_Bullet ? effects.BulletEffect : effects.ArrowEffect);
        const auto shownOnWall = [&] {
            return std::ranges::count_if(shown.InUse(), [&](const Ref<Entity>& effect) {
                return effect->IsActive() && Distance(effect->Position(), from + ahead * 3.5f) < 1.5f;
            });
        };
        EXPECT_TRUE(driver.WaitUntil([&] { return shownOnWall() == 3; }, 1)) << shownOnWall() << " hits shown";
        driver.Wait(1);
        EXPECT_EQ(voices.Began(shot.clip), 1);
        EXPECT_FALSE(voices.Cut(shot.clip)) << "cut short";
        wall.DestroyNow();
    }
}

}  // namespace
}  // namespace ember
