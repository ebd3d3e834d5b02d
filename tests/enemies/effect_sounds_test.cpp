#include <fmt/format.h>

#include <algorithm>

#include "combat/object_pool.h"
#include "combat/projectile_missile_disable.h"
#include "enemies/species/unique_monsters.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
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

}  // namespace
}  // namespace ember
