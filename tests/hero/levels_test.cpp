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
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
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

// The body, pressed on, squeezes a few centimetres into what it meets, and so into a gap a little narrower than itself;
// a prop that stands that far off both walls of a room's corner walls it in there. What stands in a corner is set close
// to the walls, or far enough off them for the body to pass.
TEST(HeroInLevels, NothingInARoomsCornerLeavesAGapThatTheBodyOnlySqueezesInto) {
    constexpr float kBody = 0.9f, kSqueezed = 0.7f, kPropWidest = 1.8f;
    Driver driver;
    OpenGameScene(driver);
    int props = 0;
    for (int dungeon = 0; dungeon < std::ssize(Gamemanager::Instance()->DungeonResource); ++dungeon) {
        BuildLevel(driver, 2, dungeon);
        const Dungeon& built = *Gamemanager::Instance()->dungeon;
        const auto& grid = dynamic_cast<const GridModel&>(*built.ActiveModel());
        const Vec3 scale = built.config.worldScale;
        for (const GridCell& room : grid.Cells()) {
            if (room.kind != CellKind::Room) continue;
            const Bounds floor = grid.FloorOf(room);
            const Vec3 middle = (floor.min + floor.max) * scale * 0.5f;
            for (const float x : {floor.min.x, floor.max.x}) {
                for (const float z : {floor.min.z, floor.max.z}) {
                    const Vec3 corner = Vec3(x, floor.min.y, z) * scale + kUp * 1.15f;
                    const Vec3 inward = Normalized(Flat(middle - corner));
                    for (const Ref<Collider>& prop :
                         Physics::OverlapSphere(corner + inward * 1.5f, 1.5f, MaskOf({"Wall"}))) {
                        const Bounds bounds = prop->WorldBounds();
                        if (std::max(bounds.Size().x, bounds.Size().z) > kPropWidest) continue;
                        ++props;
                        for (const Vec3& way : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
                            const Vec3 face = Vec3(bounds.Center().x, corner.y, bounds.Center().z) +
                                              way * (glm::dot(bounds.Size(), glm::abs(way)) * 0.5f + 0.01f);
                            const auto gap = Physics::Raycast(face, way, kBody, MaskOf({"Wall"}));
                            if (!gap) continue;
                            EXPECT_LT(gap->distance, kSqueezed) << prop->GetEntity().Parent()->Name() << " in dungeon "
                                                                << dungeon << " at " << face.x << " " << face.z;
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(props, 0);
}

}  // namespace
}  // namespace ember
