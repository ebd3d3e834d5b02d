#include <fmt/format.h>

#include <algorithm>

#include "combat/object_pool.h"
#include "platform/audio/sound_source.h"
#include "platform/scene/pool.h"
#include "support/yard_test.h"

namespace ember {
namespace {

using EffectSounds = YardTest;

// Whether a copy of the pool's effect is heard: its own sound, not the hit it strikes or its caster's voice.
bool Heard(const Pool& pool) {
    return std::ranges::any_of(pool.GetEntity().GetAllInChildren<SoundSource>(), [](const Ref<SoundSource>& source) {
        return source->IsPlaying() && source->Length() > 0;
    });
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

}  // namespace
}  // namespace ember
