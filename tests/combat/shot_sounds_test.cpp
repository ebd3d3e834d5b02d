#include "game/sound/sound_manager.h"
#include "platform/scene/pool.h"
#include "support/level_test.h"

namespace ember {
namespace {

using ShotSounds = LevelTest;

// The turrets' shots skip the repeat guard, so each needs a copy of its own: with the hero's diagonal shots and two
// turrets firing together, one starts every 0.05 s.
TEST_F(ShotSounds, EveryShotIsHeardWhenTheHeroAndTwoTurretsFireTogether) {
    Begin(12);
    Pool& copies = *SoundManager::Instance()->GetSound("Gun_Mucine")->pool;
    int silent = 0;
    for (int fired = 0; fired < 40; ++fired) {
        const size_t sounding = copies.InUse().size();
        SoundManager::Instance()->PlaySound("Gun_Mucine", false);
        if (copies.InUse().size() == sounding) ++silent;
        driver.Wait(0.05f);
    }
    EXPECT_EQ(silent, 0);
}

}  // namespace
}  // namespace ember
