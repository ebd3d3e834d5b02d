// The hero in real dungeons.
#include <gtest/gtest.h>

#include "dev/driver.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/pilot.h"
#include "dev/pilot/prepared_record.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "platform/core/random.h"
#include "platform/dungeon/dungeon.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

TEST(HeroInLevels, ThePilotClearsAFloorWithEachClass) {
    for (const eWeaponType heroClass : {eWeaponType_DoubleHand, eWeaponType_Pistol, eWeaponType_Wand}) {
        Driver driver;
        SavePreparedRecord(3, heroClass);
        EnterLevel(driver);
        EXPECT_TRUE(Pilot(driver, heroClass).PlayLevel().cleared) << static_cast<int>(heroClass);
        EXPECT_EQ(Hero::Instance()->WeaponType, heroClass);
    }
}

// Stronger than any dash, and amid the floor's own enemies, whose bodies shove the hero too.
TEST(HeroInLevels, NoDashCarriesItThroughAWallOrOffTheFloor) {
    Driver driver;
    OpenGameScene(driver);
    RandomSource dice(7);
    for (int dungeon = 0; dungeon < std::ssize(Gamemanager::Instance()->DungeonResource); ++dungeon) {
        BuildLevel(driver, 3, dungeon);
        EnterLevel(driver);
        Gamemanager::Instance()->dungeonTimer->StopTimer();
        Hero& hero = *Hero::Instance();
        hero.bNonAttacking = true;
        const Dungeon& built = *Gamemanager::Instance()->dungeon;
        const auto& grid = dynamic_cast<const GridModel&>(*built.ActiveModel());
        const Vec3 scale = built.config.worldScale;
        for (int dash = 0; dash < 150; ++dash) {
            Time::SetScale(1);  // an altar or a chest stops play with its menu
            hero.rg->AddForce(AngleAxis(dice.Range(0.0f, 360.0f), kUp) * kForward * 3200.0f);
            driver.Wait(0.5f);
            const Vec3 at = hero.Position();
            // Not the navigation mesh: it leaves out nooks and the pockets behind pillars, where the hero fits.
            const GridTile tile = grid.TileUnder(at / scale);
            ASSERT_TRUE(tile.IsFloor()) << "dungeon " << dungeon << ", dash " << dash << " at " << at.x << " " << at.y
                                        << " " << at.z;
            if (!tile.containsStair) {
                ASSERT_NEAR(tile.height * grid.CellSize().y * scale.y, at.y, 0.5f)
                    << "dungeon " << dungeon << ", dash " << dash;
            }
        }
    }
}

}  // namespace
}  // namespace ember
