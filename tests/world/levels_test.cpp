#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/world/world.h"
#include "content/world/world_parts.h"
#include "dev/driver.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/route_probe.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_spawner.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/wave_manager.h"
#include "game/breakable_object.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/mesh_batch_controller.h"
#include "game/minimap/minimap_markers.h"
#include "game/record/my_info.h"
#include "game/waypoint.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/dungeon/dungeon.h"
#include "platform/dungeon/grid_model.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/frustum.h"
#include "platform/render/ground_cover.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"
#include "platform/ui/tween.h"
#include "ui/windows/step_bar.h"

namespace ember {
namespace {

// The flames that hang on a room's walls: a pair of them frames what reads as a way on.
constexpr std::array<std::string_view, 1> kFlames{"torch"};

class LevelsTest : public testing::Test {
protected:
    void SetUp() override { OpenGameScene(driver); }

    static Gamemanager& Manager() { return *Gamemanager::Instance(); }

    // Enters `level` and calls its keeper.
    EnemyBase& CallKeeper(int level) {
        BuildLevel(driver, level);
        EnterLevel(driver);
        Manager().DungeonKeeper_Gen();
        driver.Wait(0.1f);
        return *Manager().heroAndDKSpawner->DKEnemy;
    }

    // Builds every dungeon at each of `levels` and hands `look` the dungeon's name, the level, the built dungeon, its
    // grid and the size of one of its tiles in the world.
    template <typename Look>
    void ForEveryDungeonAt(std::span<const int> levels, Look&& look) {
        for (int index = 0; index < std::ssize(kDungeons); ++index) {
            for (const int level : levels) {
                BuildLevel(driver, level, index);
                const Dungeon& dungeon = *Manager().dungeon;
                const GridModel& grid = *AsGrid(dungeon.ActiveModel());
                look(kDungeons[index], level, dungeon, grid, grid.CellSize() * dungeon.config.worldScale);
            }
        }
    }

    static bool CanReach(Vec3 place) {
        const NavPath path = Navigation::FindPath(Hero::Instance()->Position(), place);
        return path.status == PathStatus::Complete && Distance(path.corners.back(), place) < 1;
    }

    static void ExpectPlayableFloor() {
        EXPECT_GE(Manager().enemySpawner->AllEnemyCount, 2);
        EXPECT_TRUE(CanReach(Manager().heroAndDKSpawner->DKEnemy->Position()));
        for (const auto& waypoint : FindComponents<Waypoint>(true)) {
            for (const auto& enemy : waypoint->EnemyList)
                EXPECT_TRUE(CanReach(enemy->Position())) << waypoint->ToString();
        }
    }

    static void ExpectPlayableArena() {
        const auto waves = WaveManager::Instance();
        EXPECT_TRUE(CanReach(waves->dummy_exitportal->Position()));
        for (const auto& group : waves->dummy_portals->Children()) {
            for (const auto& portal : group->Children()) EXPECT_TRUE(CanReach(portal->Position()));
        }
        EXPECT_FALSE(CanReach({19, 0, 19})) << "the wall is open";
    }

    // Replaces the next floor's template by one that `change` has altered.
    static void AlterDungeons(const std::function<void(Dungeon&)>& change) {
        const Template original = LoadTemplate(Manager().curDungeonName);
        RegisterTemplate("Dungeons/Altered", [=](Entity& root) {
            original.ApplyTo(root);
            change(*root.Get<Dungeon>());
        });
        std::ranges::fill(Manager().DungeonResource, "Altered");
    }

    Driver driver{{.emptyScene = true}};
};

// EMBERDELVE_TEST_LEVELS=200 builds that many.
TEST_F(LevelsTest, LevelsBuildWithEverythingInReach) {
    const char* asked = std::getenv("EMBERDELVE_TEST_LEVELS");
    for (int level = 1; level <= (asked ? std::atoi(asked) : 15); ++level) {
        SCOPED_TRACE(level);
        BuildLevel(driver, level);
        level % 5 == 0 ? ExpectPlayableArena() : ExpectPlayableFloor();
    }
}

// A player who walks from the start to the keeper's room meets the groups in the rooms and corridors on the way.
// They alone must fill the step bar with some to spare, over the rolls of several seeds, or its last steps send the
// player hunting through side rooms.
TEST(TheWayToTheKeeper, HoldsEnoughEnemiesToCallTheKeeperOnTheFirstFloors) {
    constexpr float kOnTheWay = 8;
    constexpr float kToSpare = 1.1f;
    std::vector<std::string> tooFew;
    for (const uint64_t seed : {1, 2, 3, 4, 5}) {
        Driver driver{{.seed = seed, .emptyScene = true}};
        OpenGameScene(driver);
        for (int level = 1; level <= 12; ++level) {
            if (level % 5 == 0) continue;
            BuildLevel(driver, level);
            const WayTally tally = TallyTheWay(kOnTheWay);
            ASSERT_GT(tally.walk, 0) << "level " << level << " has no way to the keeper";
            if (static_cast<float>(tally.onWay) < kToSpare * static_cast<float>(tally.needed))
                tooFew.push_back(fmt::format("level {} seed {}: {} of {} on the way, {} needed", level, seed,
                                             tally.onWay, tally.foes, tally.needed));
        }
    }
    EXPECT_THAT(tooFew, testing::IsEmpty());
}

// A new player on the first floors, in the gear that the first floor leaves him, fights slowly and looks for each way
// on: over the walks of 351 m on level 2 such a player called the keeper after 216 of the 300 seconds and cleared with
// 54 to spare. The walks from the start to the keeper's room stay short there, and the pilot's minute a floor in the
// gift gear holds them long enough (the journey's test). The walk hangs on the level's seed alone.
TEST(TheWayToTheKeeper, IsShortOnTheFloorsOfANewPlayer) {
    const struct {
        int level;
        float metres;
    } longest[] = {{1, 250}, {2, 320}};
    Driver driver{{.emptyScene = true}};
    OpenGameScene(driver);
    for (const auto& [level, metres] : longest) {
        BuildLevel(driver, level);
        const float walk = TallyTheWay(8).walk;
        EXPECT_GT(walk, 0) << "level " << level;
        EXPECT_LE(walk, metres) << "level " << level;
    }
}

// A player who cannot see the way out of the first room does not know where to go: it must show on screen, clear of
// the stick and the skill buttons, when play begins. So must the way on out of every later room, seen from its middle:
// one under the picture's near edge leaves a player who has cleared the room walking back the way he came, and one
// whose arch lies under the HP bars, the wallet or the step bar reads as more wall. From the door in, a step inside
// the room, the opening itself must show, though the head of its arch may still lie under the readouts there.
TEST(TheFirstRoom, ShowsItsWayOutClearOfTheControlsOnTheFirstFloors) {
    Driver driver;
    std::vector<std::string> hidden;
    for (int level = 1; level <= 12; ++level) {
        if (level % 5 == 0) continue;
        SCOPED_TRACE(level);
        driver.Restart();
        SavePreparedRecord(level);
        EnterLevel(driver);
        const std::vector<StartExit> exits = StartRoomExits();
        EXPECT_FALSE(exits.empty());
        for (const StartExit& exit : exits) {
            EXPECT_TRUE(exit.onScreen) << "at " << exit.pixel.x << ", " << exit.pixel.y;
            EXPECT_EQ(exit.under, "") << "at " << exit.pixel.x << ", " << exit.pixel.y;
        }
        // Only the way is looked at here: the first room's monsters, awake from the start, would fell the hero
        // while he waits. The walk must wake none of the others.
        for (const Ref<Entity>& enemy : FindEntity("Enemies")->Children())
            if (enemy->IsActiveSelf()) enemy->DestroyNow();
        // The floor's name has gone by the time a player looks for the way on.
        driver.Wait(4);
        for (const WayOn& way : WaysOn(driver)) {
            const StartExit& door = way.door;
            const bool hiddenHead = way.from == "the middle" && !door.headUnder.empty();
            if (!door.onScreen || !door.under.empty() || hiddenHead)
                hidden.push_back(fmt::format("level {} room at {:.0f},{:.0f} from {}: {}", level, way.middle.x,
                                             way.middle.z, way.from,
                                             !door.onScreen        ? "off screen"
                                             : !door.under.empty() ? "under " + door.under
                                                                   : "arch under " + door.headUnder));
        }
    }
    EXPECT_THAT(hidden, testing::IsEmpty());
}

// Levels of each size that a dungeon is laid out at.
constexpr std::array kLookedAtLevels{1, 3, 21, 24};

// A way on that opens dark beside a lit niche reads as a shadow in the wall: the player then walks every room the
// minimap shows and never finds the rest of the floor. Every dungeon burns a flame at each side of every opening in a
// far wall, the wall that the ways on open in.
TEST_F(LevelsTest, EveryDungeonLightsEveryWayOn) {
    std::vector<std::string> dark;
    ForEveryDungeonAt(kLookedAtLevels, [&](std::string_view name, int level, const Dungeon& dungeon,
                                           const GridModel& grid, Vec3 cell) {
        const Color ambient = Manager().AmbientColor;
        const float dim = std::max({ambient.r, ambient.g, ambient.b});
        for (const GridDoor& door : grid.Doors()) {
            if (door.outward.x < 0 || door.outward.z < 0) continue;  // a near wall: the way in
            const Vec3 middle = dungeon.Position() +
                                (Vec3(door.tiles.location) + Vec3(door.tiles.size) * Vec3(0.5f, 0, 0.5f)) * cell +
                                Vec3(door.outward) * cell * 0.5f;
            float brightest = 0;
            for (const auto& renderer : FindEntity("DungeonItems")->GetAllInChildren<MeshRenderer>()) {
                const Mesh& mesh = *renderer->mesh;
                const Entity& owner = renderer->GetEntity();
                for (size_t i = 0; i < mesh.colors.size() && i < mesh.positions.size(); ++i) {
                    const Vec3 at = owner.ToWorld(mesh.positions[i]);
                    const Color lit = mesh.colors[i];
                    if (Distance(Vec3(at.x, 0, at.z), Vec3(middle.x, 0, middle.z)) < 2.5f && at.y < middle.y + 3)
                        brightest = std::max({brightest, lit.r, lit.g, lit.b});
                }
            }
            // A flame close by on each side lights the opening's jambs and floor well above what a lamp across
            // the room gives.
            const Vec3 along(-door.outward.z, 0, door.outward.x);
            int left = 0, right = 0;
            for (const Ref<Entity>& prop : dungeon.Props()) {
                const Vec3 offset = Flat(prop->Position() - middle);
                if (prop->Name() != "torch" || Length(offset) > 4.5f) continue;
                (glm::dot(offset, along) < 0 ? left : right) += 1;
            }
            if (left == 0 || right == 0 || brightest < dim + 1)
                dark.push_back(
                    fmt::format("{} level {}: way on at {:.0f},{:.0f} lit to {:.2f}, ambient {:.2f}, "
                                "{} and {} flames at its sides",
                                name, level, middle.x, middle.z, brightest, dim, left, right));
        }
    });
    EXPECT_THAT(dark, testing::IsEmpty());
}

// The held attack turns to any monster, jar or crate that its sight lines reach, and they fly over a low wall: one
// that stood beyond the wall, out on the sand or over the void, would be shot at for as long as the button is held
// and never reached. Every dungeon keeps its monsters and breakable props on the tiles of its floor.
TEST_F(LevelsTest, EveryDungeonKeepsItsMonstersAndPropsOnItsFloor) {
    std::vector<std::string> outside;
    ForEveryDungeonAt(kLookedAtLevels, [&](std::string_view name, int level, const Dungeon& dungeon,
                                           const GridModel& grid, Vec3 /*cell*/) {
        const auto check = [&](const Entity& target) {
            const Vec3 at = target.Position();
            if (!grid.TileUnder((at - dungeon.Position()) / dungeon.config.worldScale).IsFloor())
                outside.push_back(
                    fmt::format("{} level {}: {} at {:.1f},{:.1f}", name, level, target.Name(), at.x, at.z));
        };
        for (const Ref<EnemyBase>& enemy : FindComponents<EnemyBase>(true)) check(enemy->GetEntity());
        for (const Ref<BreakableObject>& prop : FindComponents<BreakableObject>(true)) check(prop->GetEntity());
    });
    EXPECT_THAT(outside, testing::IsEmpty());
}

// A wall's top lies 6.5 m up and no way leads there, yet a body on the walking mesh that is seated again near it from
// a height (a leap, a knock-up) would stand on it, high over the floor beside the wall. Level 12 is Ember Forge.
TEST_F(LevelsTest, NoWallHasWalkableGroundOnItsTop) {
    BuildLevel(driver, 12);
    int walls = 0;
    std::vector<std::string> tops;
    for (const Ref<BoxCollider>& box : FindComponents<BoxCollider>(true)) {
        const Entity& solid = box->GetEntity();
        if (!solid.IsOnLayer("Wall") && !solid.IsOnLayer("Cover")) continue;
        ++walls;
        const Vec3 top(solid.WorldMatrix() * Vec4(0, box->Size().y / 2, 0, 1));
        if (Navigation::Sample(top, 0.3f))
            tops.push_back(fmt::format("{} at {:.1f},{:.1f},{:.1f}", solid.Parent()->Name(), top.x, top.y, top.z));
    }
    EXPECT_GT(walls, 100);
    EXPECT_THAT(tops, testing::IsEmpty());
}

// A room's corner is a bay between two walls; with a flame on each wall beside it, it reads at the top of the picture
// as a lit way on, and a new player presses up into it while the real one lies beside it. No dungeon frames a corner
// so: within a tile and a half of it, at most one of its walls burns a flame, besides the flames of a way on there.
TEST_F(LevelsTest, NoDungeonFramesACornerBayLikeAWayOn) {
    std::vector<std::string> framed;
    ForEveryDungeonAt(kLookedAtLevels, [&](std::string_view name, int level, const Dungeon& dungeon,
                                           const GridModel& grid, Vec3 cell) {
        const auto toWorld = [&](Vec3 at) { return dungeon.Position() + at * cell; };
        std::vector<Vec3> openings;
        for (const GridDoor& door : grid.Doors())
            openings.push_back(toWorld(Vec3(door.tiles.location) + Vec3(door.tiles.size) * Vec3(0.5f, 0, 0.5f)));
        std::vector<Vec3> flames;
        for (const Ref<Entity>& prop : dungeon.Props()) {
            const Vec3 at = prop->Position();
            const bool byAWayOn =
                std::ranges::any_of(openings, [&](Vec3 opening) { return Distance(Flat(at), Flat(opening)) < 4; });
            if (std::ranges::find(kFlames, prop->Name()) != kFlames.end() && !byAWayOn) flames.push_back(at);
        }
        for (const GridCell& room : grid.Cells()) {
            if (room.kind != CellKind::Room) continue;
            const Vec3 low = toWorld(Vec3(room.bounds.location));
            const Vec3 high = toWorld(Vec3(room.bounds.location + room.bounds.size));
            for (const float x : {low.x, high.x}) {
                for (const float z : {low.z, high.z}) {
                    // A flame on the wall at X = x, or on the one at Z = z, near the corner where they meet.
                    const auto onWall = [&](float wall, float along, float corner, float reach) {
                        return std::abs(wall) < 0.6f && std::abs(along - corner) < reach;
                    };
                    const bool alongZ =
                        std::ranges::any_of(flames, [&](Vec3 at) { return onWall(at.x - x, at.z, z, 1.6f * cell.z); });
                    const bool alongX =
                        std::ranges::any_of(flames, [&](Vec3 at) { return onWall(at.z - z, at.x, x, 1.6f * cell.x); });
                    if (alongZ && alongX)
                        framed.push_back(
                            fmt::format("{} level {}: room {} corner at {:.0f},{:.0f}", name, level, room.id, x, z));
                }
            }
        }
    });
    EXPECT_THAT(framed, testing::IsEmpty());
}

TEST_F(LevelsTest, EveryDungeonIsConnectedAtTheFirstTryAndHasBakedLight) {
    for (int index = 0; index < std::ssize(kDungeons); ++index) {
        SCOPED_TRACE(kDungeons[index]);
        BuildLevel(driver, 21 + 5 * index, index);
        EXPECT_EQ(Manager().dungeon->config.seed, 21u + 5 * index);
        ExpectPlayableFloor();

        const auto terrain = FindEntity("TerrainMesh");
        float brightest = 0;
        for (const auto& renderer :
             (terrain->ChildCount() ? terrain : FindEntity("DungeonItems"))->GetAllInChildren<MeshRenderer>()) {
            for (const Color& light : renderer->mesh->colors) brightest = std::max(brightest, light.g);
        }
        EXPECT_GT(brightest, Manager().AmbientColor.g + 0.3f);
    }
}

// The hero who runs out to the glacier's rim stops at the foot of a snow bank rather than wading into it, as he
// stops at the low wall of the other arenas.
TEST_F(LevelsTest, TheGlaciersSnowBanksStopTheHeroAtTheirFoot) {
    constexpr float kBankFoot = 0.9f;
    for (int level = 5; Manager().currentWaveSceneNamae != "GlacierShelf"; level += 5) {
        ASSERT_LT(level, 100) << "no level is the glacier";
        BuildLevel(driver, level);
    }
    EnterLevel(driver);
    Hero::Instance()->GetEntity().SetLayer("GSW");
    std::vector<Vec3> banks;
    for (const Ref<Entity>& prop : FindEntity("WaveItems")->Children()) {
        if (prop->Name().starts_with("snow")) banks.push_back(prop->Position());
    }
    ASSERT_GE(banks.size(), 12u);
    const Vec3 centre = Hero::Instance()->Position();
    for (int way = 0; way < 24; ++way) {
        const float angle = glm::radians(15.0f * static_cast<float>(way) + 4);
        MoveHeroTo(driver, centre);
        driver.SetStick({std::cos(angle), std::sin(angle)});
        driver.Wait(5);
        const Vec3 hero = Hero::Instance()->Position();
        for (const Vec3& bank : banks) EXPECT_GT(Distance(Flat(hero), Flat(bank)), kBankFoot) << "running way " << way;
    }
    driver.SetStick({0, 0});
}

// A hero who walks up to a wall of the Frozen Halls stops where its drift of snow thins out, and does not wade into
// the drift to the waist, as he stops at the face of a bare wall.
TEST_F(LevelsTest, TheFrozenHallsDriftsStopTheHeroAtTheirToe) {
    constexpr float kToe = 0.6f;  // from the drift's middle, where it stands no higher than a boot
    constexpr float kRunUp = 2.5f;
    const auto frozen = std::ranges::find(kDungeons, std::string_view("FrozenHalls")) - kDungeons.begin();
    BuildLevel(driver, 3, static_cast<int>(frozen));
    EnterLevel(driver);
    std::vector<Ref<Entity>> drifts;
    for (const Ref<Entity>& prop : FindEntity("DungeonItems")->Children()) {
        if (prop->Name().starts_with("snowdrift")) drifts.push_back(prop);
    }
    ASSERT_GE(drifts.size(), 12u);
    const Entity& camera = Camera::Main()->GetEntity();
    const Vec3 right = Flat(camera.Right());
    const Vec3 up = Flat(camera.Up());
    int walkedTo = 0;
    for (const Ref<Entity>& drift : drifts) {
        // The drift faces the floor; the hero runs at it from there, if nothing else stands in the way.
        const Vec3 middle = Flat(drift->Position());
        const Vec3 start = drift->Position() + Normalized(Flat(drift->Forward())) * kRunUp;
        if (!CanReach(start)) continue;
        MoveHeroTo(driver, start);
        if (Distance(Flat(Hero::Instance()->Position()), Flat(start)) > 0.3f) continue;
        const Vec3 toward = Normalized(middle - Flat(start));
        driver.SetStick(Normalized(Vec2(glm::dot(toward, right), glm::dot(toward, up) / SqrLength(up))));
        driver.Wait(1.5f);
        driver.SetStick({0, 0});
        ++walkedTo;
        EXPECT_GT(Distance(Flat(Hero::Instance()->Position()), middle), kToe)
            << drift->Name() << " at " << middle.x << ", " << middle.z;
    }
    EXPECT_GE(walkedTo, 8);
}

TEST_F(LevelsTest, ALevelAlwaysGetsItsOwnSeedAndPlace) {
    for (const auto& [level, seed] : {std::pair(1, 830143872u), {6, 269869088u}, {34, 989000u}, {69, 690000u}}) {
        BuildLevel(driver, level);
        EXPECT_EQ(Manager().dungeon->config.seed, seed);
        EXPECT_EQ(Manager().nSelectDungeonIndex == 0, level == 1);
    }
    const std::string first = Manager().curDungeonName;
    BuildLevel(driver, 15);
    EXPECT_EQ(Manager().currentWaveSceneNamae, kArenas[0]);
    BuildLevel(driver, 69);
    EXPECT_EQ(Manager().curDungeonName, first);
}

// Each score is written for a dungeon; the music table gives three dungeons one number and the Drowned Vaults its own.
TEST_F(LevelsTest, EveryDungeonWithAScoreOfItsOwnPlaysIt) {
    EnterLevel(driver);
    const std::map<std::string_view, std::string> scores{
        {"OldCellars", "cellars"},  {"BoneCrypt", "crypt"},    {"MossRuins", "ruins"},
        {"FrozenHalls", "frozen"},  {"EmberForge", "forge"},   {"SunkenTomb", "cellars"},
        {"CrystalMine", "cellars"}, {"DrownedVaults", "tomb"}, {"AbyssTemple", "abyss"}};
    for (int index = 0; index < std::ssize(kDungeons); ++index) {
        Manager().nSelectDungeonIndex = index;
        EXPECT_EQ(Manager().FloorMusic().Get<SoundSource>()->clip, "music/" + scores.at(kDungeons[index]))
            << kDungeons[index];
    }
}

TEST_F(LevelsTest, AFloorWithoutAWayThroughIsRebuiltAndCountsThePlayedSecondsOnce) {
    EnterLevel(driver);
    driver.Wait(3.5f);
    const int expectedSeconds = Record().nRandomBoostSec + Manager().dungeonTimer->GetPassedTime();
    AlterDungeons([attempt = std::make_shared<int>(0)](Dungeon& dungeon) {
        if (++*attempt == 1) dungeon.themes.clear();
        if (*attempt == 2) dungeon.config.layout = GridConfig{.minRooms = 1, .maxRooms = 1};
    });

    BuildLevel(driver, 7);
    EXPECT_EQ(Manager().dungeon->config.seed, 1774351104u + 200000);
    ExpectPlayableFloor();
    driver.Wait(2);
    EXPECT_EQ(Record().nRandomBoostSec, expectedSeconds);
    EXPECT_EQ(Manager().dungeonTimer->GetPassedTime(), 0) << "the countdown ran on behind the loading screen";
}

// The first floor's seed is fixed, so a rebuild on it would only meet the same dead end again.
TEST_F(LevelsTest, AFirstFloorWithoutAWayThroughIsRebuiltFromAnotherSeed) {
    BuildLevel(driver, 1);
    AlterDungeons([attempt = std::make_shared<int>(0)](Dungeon& dungeon) {
        if (++*attempt == 1) dungeon.themes.clear();
    });
    BuildLevel(driver, 1);
    EXPECT_EQ(Manager().dungeon->config.seed, 830143872u + 100000);
    ExpectPlayableFloor();
}

TEST_F(LevelsTest, AFloorWithoutEnemiesCallsItsBossWhenPlayStarts) {
    AlterDungeons([](Dungeon& dungeon) { dungeon.Sibling<EnemySpawner>()->SpwanInfo.clear(); });
    BuildLevel(driver, 2);
    EnterLevel(driver);
    EXPECT_TRUE(driver.WaitUntil([] { return Manager().heroAndDKSpawner->DKEnemy->GetEntity().IsActive(); }, 5));
}

// A keeper behind a brazier, a column or a tall wall still hits the hero: while it lives, every mesh it wears glows
// through what stands before it, in a foe's colour; once it falls its corpse shows no more than any other.
TEST_F(LevelsTest, TheKeeperGlowsThroughWhatHidesItUntilItFalls) {
    EnemyBase& keeper = CallKeeper(2);
    const auto glowing = [&] {
        std::vector<bool> seen;
        for (const auto& renderer : keeper.GetEntity().GetAllInChildren<MeshRenderer>()) {
            seen.push_back(renderer->material.seenThroughWalls);
            EXPECT_EQ(renderer->material.silhouette, HeroAndDKSpawn::kKeeperGlow);
            EXPECT_TRUE(renderer->material.foe) << "so the hero's glow shows through the keeper, not under it";
        }
        return seen;
    };
    EXPECT_THAT(glowing(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(true)));
    EXPECT_NE(HeroAndDKSpawn::kKeeperGlow, Material().silhouette) << "the hero's glow is another";
    keeper.state = EnemyBase::eEnemyState::State_Die;
    driver.Wait(0.1f);
    EXPECT_THAT(glowing(), testing::Each(false));
}

// A keeper felled out of sight leaves the way on marked on the map: the portal's mark stands where the portal opened,
// and the keeper's is gone.
TEST_F(LevelsTest, AFelledKeepersPortalIsMarkedOnTheMap) {
    EnemyBase& keeper = CallKeeper(3);
    const Entity& portalMark = Manager().WaveExitPortalMinimap->GetEntity();
    EXPECT_FALSE(portalMark.IsActive());
    const Ref<HeroWeaponInfo> hit = Entity::Create("Strike").Add<HeroWeaponInfo>();
    hit->Attacker = Hero::Instance()->GetEntity();
    keeper.Invincible = false;
    keeper.currentHP = Decimal(0.001f);
    keeper.SetDamage(*hit);
    ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(FindEntity("ExitPortal")); }, 3));
    driver.Step();
    EXPECT_TRUE(portalMark.IsActive());
    EXPECT_FALSE(Manager().minimapEnemy->GetEntity().IsActive());
    EXPECT_LT(Distance(portalMark.LocalPosition(), FindEntity("ExitPortal")->Position()), 0.5f);
    Manager().DestoryLevelData();
    EXPECT_FALSE(portalMark.IsActive()) << "the next floor starts without it";
}

// An arena is small beside a floor's reach: the map looks down on it whole, and its icons keep their size on the panel,
// so that the hero's arrow does not hide the monsters beside him. On the next floor the map reaches as far as before.
TEST_F(LevelsTest, TheMinimapShowsAnArenaWholeAndAFloorAsFarAsEver) {
    const Camera& camera = *FindEntity("MMCamera")->Get<Camera>();
    const Entity& arrow = *FindEntity("MMActorDot_Player")->Find("Icon");
    const auto arrowShare = [&] { return arrow.LocalScale().x / camera.orthographicSize; };
    BuildLevel(driver, 4);
    EnterLevel(driver);
    const float floorReach = camera.orthographicSize;
    const float floorArrow = arrowShare();

    BuildLevel(driver, 5);
    EnterLevel(driver);
    MoveHeroTo(driver, {10, 0, -6});
    driver.Step();
    EXPECT_GE(camera.orthographicSize, kArenaRadius);
    EXPECT_LE(camera.orthographicSize, kArenaRadius * 1.25f) << "at " << floorReach << " m the arena took a third";
    const Vec3 over = camera.GetEntity().Position() - FindEntity("MiniMap")->Position();
    EXPECT_LT(Length(Flat(over)), 1) << "off the arena's middle, though the hero stands aside";
    EXPECT_NEAR(arrowShare(), floorArrow, floorArrow * 0.01f);

    BuildLevel(driver, 6);
    EnterLevel(driver);
    EXPECT_EQ(camera.orthographicSize, floorReach);
    EXPECT_NEAR(arrowShare(), floorArrow, floorArrow * 0.01f);
    const Vec3 hero = FindEntity("MMPlayer")->Position();
    EXPECT_LT(Length(Flat(camera.GetEntity().Position() - hero)), 1) << "a floor's map follows the hero";
}

TEST_F(LevelsTest, NoEnemyWakesBehindTheLoadingScreen) {
    const auto waypoints = FindComponents<Waypoint>(true);
    const auto manned = std::ranges::find_if(waypoints, [](const auto& way) { return way->GetEnemyCount() > 0; });
    MoveHeroTo(driver, (*manned)->Position());
    EXPECT_FALSE(FindComponent<EnemyBase>());
    EnterLevel(driver);
    EXPECT_TRUE((*manned)->EnemyList.front()->IsActive());
}

TEST_F(LevelsTest, TeardownLeavesNothingBehind) {
    BuildLevel(driver, 2, 2);
    BuildLevel(driver, 5);
    EXPECT_EQ(MeshBatchController::Instance()->GetEntity().ChildCount(), 1);
    Manager().DestoryLevelData();
    driver.Step();
    for (const char* root : {"DungeonItems", "TerrainMesh", "MinimapItems", "Enemies", "MeshBatcher"}) {
        EXPECT_EQ(FindEntity(root)->ChildCount(), 0) << root;
    }
    EXPECT_FALSE(FindComponent<Dungeon>(true));
    EXPECT_FALSE(FindComponent<ThemeVolume>(true));
    EXPECT_FALSE(Navigation::HasMesh());
}

// A level left within four seconds of its keeper's call or a wave's opening must not greet the next one with that
// alarm over its own name.
TEST_F(LevelsTest, TeardownEndsTheLevelsAlarm) {
    for (const int level : {2, 5}) {
        BuildLevel(driver, level);
        EnterLevel(driver);
        const bool arena = IsArenaLevel(level);
        const ui::Tween& alarm = *(arena ? Manager().WaveText : Manager().DKAppearText);
        if (!arena) Manager().DungeonKeeper_Gen();
        ASSERT_TRUE(driver.WaitUntil([&] { return alarm.Shows(); }, 10)) << level;
        driver.Wait(0.3f);

        BuildLevel(driver, 3);
        EnterLevel(driver);
        bool shown = false;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            shown = shown || alarm.Shows();
            driver.Step();
        }
        EXPECT_FALSE(shown) << level;
    }
}

// What the map's camera draws of the floor's pieces: their boxes in the world, and how many draws they take.
struct MapPieces {
    std::vector<Bounds> boxes;
    int draws = 0;
};

MapPieces DrawnMapPieces() {
    const Camera& camera = *FindEntity("MMCamera")->Get<Camera>();
    const DrawList list = Global<RenderScene>().Collect(camera);
    const Ref<Entity> items = FindEntity("MinimapItems");
    MapPieces pieces;
    for (const Ref<MeshRenderer>& renderer : items->GetAllInChildren<MeshRenderer>()) {
        const auto draw = std::ranges::find(list.meshes, renderer->mesh.get(), &MeshDraw::mesh);
        if (draw == list.meshes.end()) continue;
        ++pieces.draws;
        const Mesh& mesh = *renderer->mesh;
        if (mesh.parts.empty()) pieces.boxes.push_back(mesh.LocalBounds().Transformed(draw->world));
        for (const MeshPart& part : mesh.parts) pieces.boxes.push_back(part.bounds.Transformed(draw->world));
    }
    return pieces;
}

TEST_F(LevelsTest, TheMinimapShowsOnlyWhereTheHeroHasBeenInAFewDraws) {
    const auto shownAt = [](const MapPieces& pieces, Vec3 place) {
        return std::ranges::any_of(pieces.boxes, [&](const Bounds& box) {
            return Length(Flat(box.Center() - place)) < 3 ||
                   (place.x >= box.min.x && place.x <= box.max.x && place.z >= box.min.z && place.z <= box.max.z);
        });
    };
    const HeroAndDKSpawn& ends = *Manager().heroAndDKSpawner;
    driver.Wait(0.1f);
    const MapPieces atStart = DrawnMapPieces();
    EXPECT_TRUE(shownAt(atStart, ends.startPosition));
    EXPECT_FALSE(shownAt(atStart, ends.endPosition));
    MoveHeroTo(driver, ends.endPosition);
    const MapPieces walked = DrawnMapPieces();
    EXPECT_TRUE(shownAt(walked, ends.endPosition));
    // One draw for the ground and one for the walls, however much of the floor has been seen.
    EXPECT_GT(walked.boxes.size(), 20u);
    EXPECT_LE(walked.draws, 2);
    // The first pieces are still there, though the map's camera has moved on.
    Camera& camera = *FindEntity("MMCamera")->Get<Camera>();
    const Vec3 eye = camera.GetEntity().Position();
    camera.GetEntity().SetPosition(eye + (ends.startPosition - ends.endPosition) * Vec3(1, 0, 1));
    EXPECT_TRUE(shownAt(DrawnMapPieces(), ends.startPosition));
    camera.GetEntity().SetPosition(eye);
}

// While the hero walks, the map's picture is drawn again only when something on it has moved by one of its pixels,
// or every third frame for the fog's trail that it shows, instead of every frame; and what the player sees of it is
// at every frame the map drawn anew, within a step of colour and a pixel; but for the trail's leading edge, blended
// anew frame after frame, which may be a frame or two behind: a few steps of colour along an arc a pixel thin.
TEST_F(LevelsTest, TheMinimapIsDrawnAgainOnlyWhenItsPictureMovesByAPixel) {
    Display& display = driver.GetDisplay();
    Camera& map = *FindEntity("MMCamera")->Get<Camera>();
    Camera& fog = *FindEntity("FOWCamera")->Get<Camera>();
    // How many pixels of one picture are more than a step of colour from all the nine about them in the other, and
    // the farthest of them.
    struct Apart {
        int pixels = 0;
        int most = 0;
    };
    const auto apart = [](const Bitmap& shown, const Bitmap& fresh) {
        Apart found;
        for (int y = 1; y + 1 < shown.height; ++y) {
            for (int x = 1; x + 1 < shown.width; ++x) {
                const std::uint8_t* pixel = &shown.pixels[4 * (y * shown.width + x)];
                int nearest = 255;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const std::uint8_t* other = &fresh.pixels[4 * ((y + dy) * fresh.width + x + dx)];
                        int steps = 0;
                        for (int c = 0; c < 4; ++c) steps = std::max(steps, std::abs(pixel[c] - other[c]));
                        nearest = std::min(nearest, steps);
                    }
                }
                if (nearest > 1) ++found.pixels;
                found.most = std::max(found.most, nearest);
            }
        }
        return found;
    };
    EnterLevel(driver);
    driver.Wait(0.5f);
    display.Capture();
    // The longest way on from the start, so that the walk does not end on a wall.
    Vec2 stick;
    float reach = 0;
    for (const Vec2& towards : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}) {
        const Vec3 from = Hero::Instance()->Position();
        driver.SetStick(towards);
        driver.Wait(0.4f);
        driver.SetStick({0, 0});
        driver.Wait(0.3f);
        const float walked = Length(Flat(Hero::Instance()->Position() - from));
        MoveHeroTo(driver, from);
        if (walked > reach) std::tie(stick, reach) = std::tuple(towards, walked);
    }
    display.Capture();
    const Vec3 start = Hero::Instance()->Position();
    const std::uint32_t drawnBefore = map.target->Drawings();
    constexpr int kFrames = 60;
    driver.SetStick(stick);
    for (int frame = 0; frame < kFrames; ++frame) {
        driver.Step();
        display.Capture();
    }
    const std::uint32_t draws = map.target->Drawings() - drawnBefore;
    EXPECT_GT(Length(Flat(Hero::Instance()->Position() - start)), 4.0f);
    EXPECT_LE(draws, kFrames / 2);
    EXPECT_GE(draws, kFrames / 6) << "the map moves while the hero walks";

    // Walking on, every fifth frame is drawn again with the map drawn anew: its background changes for the map's
    // memory of what it drew, not to the eye, and the fog's trail is left as it is.
    const Color background = map.background;
    const std::array<Color, 2> backgrounds{background,
                                           Color(background.r, background.g, background.b, background.a - 1e-4f)};
    Apart worst;
    for (int frame = 1; frame <= kFrames; ++frame) {
        driver.Step();
        const Bitmap shown = display.Capture();
        if (frame % 5) continue;
        map.background = backgrounds[frame / 5 % 2];
        fog.SetEnabled(false);
        const Apart found = apart(shown, display.Capture());
        worst = {std::max(worst.pixels, found.pixels), std::max(worst.most, found.most)};
        fog.SetEnabled(true);
    }
    driver.SetStick({0, 0});
    map.background = background;
    // No more than the leading half of the trail's rim, a circle of about 200 pixels round the hero.
    EXPECT_LE(worst.pixels, 100);
    EXPECT_LE(worst.most, 3);
}

// Lost on the third floor, a player could not tell from the map which opening of a room he had not taken: the room he
// came from lay half beyond the map's rim. From the middle of each room on the way to the keeper, the map shows the
// room walked before it whole, and the passage out of every opening of the room at least two tiles deep.
TEST_F(LevelsTest, TheMinimapShowsThePassageOutOfEveryOpeningOfTheRoomTheHeroStandsIn) {
    std::vector<std::string> notches;
    for (const int level : {1, 2, 3}) {
        BuildLevel(driver, level);
        const Dungeon& dungeon = *Manager().dungeon;
        const GridModel& grid = *AsGrid(dungeon.ActiveModel());
        const Vec3 cell = grid.CellSize() * dungeon.config.worldScale;
        const auto toWorld = [&](Vec3 at) { return dungeon.Position() + at * cell; };
        const float reach = FindEntity("MMCamera")->Get<Camera>()->orthographicSize;
        const Ref<Entity> items = FindEntity("MinimapItems");
        std::vector<int> walk;  // the rooms in the order the doors list them, from the start
        for (const GridDoor& door : grid.Doors()) {
            if (std::ranges::find(walk, door.room) == walk.end()) walk.push_back(door.room);
        }
        for (const int id : walk) {
            const Vec3 middle = toWorld(grid.Cell(id)->Centre());
            const auto corners = Navigation::FindPath(Hero::Instance()->Position(), middle).corners;
            for (const Vec3& corner : corners) {
                while (SqrLength(Flat(corner - Hero::Instance()->Position())) > 1)
                    MoveHeroTo(driver, MoveTowards(Hero::Instance()->Position(), corner, 3));
            }
            const Vec3 hero = Hero::Instance()->Position();
            // The room come from shows whole, so that the opening not taken reads as the new one.
            if (const auto came = std::ranges::find(walk, id); came != walk.begin()) {
                const GridBounds& before = grid.Cell(*std::prev(came))->bounds;
                const Vec3 low = toWorld(Vec3(before.location));
                const Vec3 high = toWorld(Vec3(before.location + before.size));
                for (const Vec3& corner : {low, high, Vec3(low.x, 0, high.z), Vec3(high.x, 0, low.z)}) {
                    if (Length(Flat(corner - hero)) > reach - 2)
                        notches.push_back(
                            fmt::format("level {}: from room {} the corner at {:.0f},{:.0f} of the room "
                                        "before lies beyond the map's rim",
                                        level, id, corner.x, corner.z));
                }
            }
            for (const GridDoor& door : grid.Doors()) {
                if (door.room != id) continue;
                const Vec3 out(door.outward);
                const Vec3 opening = toWorld(Vec3(door.tiles.location) + Vec3(door.tiles.size) * Vec3(0.5f, 0, 0.5f)) +
                                     out * cell * 0.5f;
                int deep = 0;
                for (const Ref<Entity>& piece : items->Children()) {
                    const auto collider = piece->Get<BoxCollider>();
                    const auto look = piece->Get<MeshRenderer>();
                    const Vec3 offset = Flat(piece->Position() - opening);
                    const float beyond = glm::dot(offset, out);
                    // A piece of floor, darker than the walls' pieces, that the hero's marker has touched.
                    const bool shown = collider && !collider->IsEnabled() && look && look->material.color.r < 0.5f &&
                                       Length(Flat(piece->Position() - hero)) < reach - 2;
                    if (shown && beyond > 0 && Length(offset - out * beyond) < cell.x) ++deep;
                }
                if (deep < 2)
                    notches.push_back(fmt::format("level {}: room {}'s opening at {:.0f},{:.0f} shows {} tiles deep",
                                                  level, id, opening.x, opening.z, deep));
            }
        }
    }
    EXPECT_THAT(notches, testing::IsEmpty());
}

TEST_F(LevelsTest, AWeaponBurstsAPropWhosePiecesLandAndFade) {
    const auto prop =
        Instantiate(LoadTemplate("Props/Crate"), Hero::Instance()->Position() + kRight).Get<BreakableObject>();
    const auto touchWith = [&](const char* name, const char* layer) {
        Entity& weapon = Entity::Create(name).SetLayer(layer).SetPosition(prop->Position() + kUp);
        weapon.Add<SphereCollider>(0.1f).SetTrigger();
        driver.Wait(0.1f);
        weapon.Destroy();
    };
    touchWith("Coll_Targeting", "Coll_PlayerWeapon");
    EXPECT_FALSE(prop->isBoom);
    touchWith("Club", "Coll_EnemyWeapon");
    EXPECT_TRUE(prop->isBoom);

    driver.Wait(4.9f);
    for (const auto& piece : prop->rg) {
        EXPECT_NEAR(piece->Get<Renderer>()->material.alpha, 0.5f, 0.06f);
        EXPECT_NEAR(piece->Position().y, prop->Position().y, 0.7f);
        EXPECT_GT(Distance(piece->Position(), prop->Position()), 0.7f);
    }
    driver.Wait(1.2f);
    EXPECT_FALSE(prop->GetEntity().IsActive());
}

TEST_F(LevelsTest, LeavingTheSceneWhileTheLightDipsDoesNotLeaveTheGameDark) {
    EnterLevel(driver);
    const Color normal = Global<Lighting>().ambient;
    Manager().Black_Light();
    driver.Wait(0.6f);
    EXPECT_LT(Global<Lighting>().ambient.r, normal.r);
    Manager().GoCharacterSelect();
    driver.Until("StartGame");
    EXPECT_EQ(Global<Lighting>().ambient, normal);
}

TEST_F(LevelsTest, ALevelThatCannotBeBuiltTriesOtherSeedsAndThenLeavesForTheCharacterScreen) {
    Log::Capture log;
    AlterDungeons([](Dungeon& dungeon) { dungeon.themes.clear(); });
    Record().nCurrentFloor = 2;
    Manager().BuildCurrentLevel();
    EXPECT_TRUE(driver.WaitUntil([] { return Manager().dungeon && Manager().dungeon->config.seed == 830243872; }, 5));
    driver.Until("StartGame");
    EXPECT_EQ(log.errors.size(), 1u);
}

// A cell of a floor's depths is left out of the picture just when the floor's tiles at one height hide all of it: seen
// from several places, lines from points all over each cell in sight to the eye agree with what was drawn.
TEST_F(LevelsTest, APictureLeavesOutJustTheCellsOfTheDepthsThatTheFloorHides) {
    constexpr int kEmberForge = 4;
    constexpr int kSamples = 5;  // along each side of a cell, closer than the floor's squares
    BuildLevel(driver, 12, kEmberForge);
    const auto items = FindEntity("DungeonItems");
    const Ref<MeshRenderer> depths = items->Find("depths")->Get<MeshRenderer>();
    std::vector<Bounds> tiles;
    for (const auto& prop : items->Children()) {
        if (prop->Name() == "floor") tiles.push_back(prop->Get<MeshRenderer>()->WorldBounds());
    }
    // The heights, in centimetres, of the tiles that a line from the point to the eye crosses.
    const auto blockers = [&](Vec3 point, Vec3 eye) {
        std::set<int> heights;
        for (const Bounds& tile : tiles) {
            const float height = tile.max.y;
            if (height <= point.y || height >= eye.y) continue;
            const Vec3 crossing = point + (eye - point) * ((height - point.y) / (eye.y - point.y));
            if (crossing.x >= tile.min.x && crossing.x <= tile.max.x && crossing.z >= tile.min.z &&
                crossing.z <= tile.max.z)
                heights.insert(ToInt(height * 100));
        }
        return heights;
    };

    Camera& camera = *Camera::Main();
    const Vec3 offset = camera.GetEntity().Position() - Hero::Instance()->Position();
    const Bounds floor = Manager().dungeon->WorldBounds();
    int leftOut = 0, drawn = 0;
    for (const Vec3& place : {floor.Center(), tiles[tiles.size() / 3].Center(), tiles[2 * tiles.size() / 3].Center()}) {
        SCOPED_TRACE(fmt::format("{} {}", place.x, place.z));
        camera.GetEntity().SetPosition(Vec3(place.x, 0, place.z) + offset);
        const DrawList list = Global<RenderScene>().Collect(camera);
        const auto draw = std::ranges::find(list.meshes, depths->mesh.get(), &MeshDraw::mesh);
        ASSERT_NE(draw, list.meshes.end());
        const Mesh& mesh = *depths->mesh;
        std::set<std::array<std::uint32_t, 3>> chosen;
        for (std::size_t i = 0; draw->chosen && i + 2 < draw->chosen->size(); i += 3)
            chosen.insert({(*draw->chosen)[i], (*draw->chosen)[i + 1], (*draw->chosen)[i + 2]});

        const Frustum frustum(list.eye.viewProjection);
        int wronglyLeftOut = 0, wronglyDrawn = 0;
        for (const MeshPart& part : mesh.parts) {
            const Bounds cell = part.bounds.Transformed(draw->world);
            if (!frustum.Touches(cell)) continue;
            const auto first = mesh.indices.begin() + part.first;
            const bool isDrawn = !draw->chosen || chosen.contains({first[0], first[1], first[2]});
            std::optional<std::set<int>> everywhere;
            bool seen = false;
            for (int i = 0; i < kSamples * kSamples; ++i) {
                const Vec2 at = Vec2(i % kSamples, i / kSamples) / float(kSamples - 1);
                const Vec3 point(glm::mix(cell.min.x, cell.max.x, at.x), cell.min.y,
                                 glm::mix(cell.min.z, cell.max.z, at.y));
                std::set<int> heights = blockers(point, list.eye.position);
                seen = seen || heights.empty();
                if (!everywhere) everywhere = heights;
                std::erase_if(*everywhere, [&](int height) { return !heights.contains(height); });
            }
            const bool hiddenByOneHeight = !everywhere->empty();
            wronglyLeftOut += seen && !isDrawn;
            wronglyDrawn += hiddenByOneHeight && isDrawn;
            (isDrawn ? drawn : leftOut) += 1;
        }
        EXPECT_EQ(wronglyLeftOut, 0);
        EXPECT_EQ(wronglyDrawn, 0);
    }
    EXPECT_GT(leftOut, 50);
    EXPECT_GT(drawn, 50);
}

// Leaving out what the floor hides, and clipping what reaches into the depths at their surface, changes no pixel: from
// several places, the picture is the same as one drawn with nothing left out.
TEST_F(LevelsTest, AFloorLooksTheSameWithWhatItsFloorAndDepthsHideLeftOut) {
    constexpr int kEmberForge = 4;
    BuildLevel(driver, 12, kEmberForge);
    std::vector<Ref<MeshRenderer>> covered;
    for (const auto& renderer : FindComponents<MeshRenderer>(true)) {
        if (renderer->cover) covered.push_back(renderer);
    }
    ASSERT_GT(covered.size(), 100u);
    const Ref<GroundCover> cover = covered.front()->cover;
    Display& display = driver.GetDisplay();
    Camera& camera = *Camera::Main();
    const Vec3 offset = camera.GetEntity().Position() - Hero::Instance()->Position();
    const auto props = FindEntity("DungeonItems")->Children();
    display.Capture();  // the first draw after the build also rehearses every mesh
    int fewer = 0;
    for (const std::size_t share : {0, 1, 2, 3}) {
        const Vec3 place = props[share * (props.size() - 1) / 3]->Position();
        SCOPED_TRACE(fmt::format("{} {}", place.x, place.z));
        camera.GetEntity().SetPosition(Vec3(place.x, 0, place.z) + offset);
        const Bitmap trimmed = display.Capture();
        display.Finish();
        const int drawn = display.LastFrame().triangles;
        for (const auto& renderer : covered) renderer->cover = {};
        const Bitmap whole = display.Capture();
        display.Finish();
        fewer += display.LastFrame().triangles - drawn;
        for (const auto& renderer : covered) renderer->cover = cover;
        EXPECT_EQ(trimmed.pixels, whole.pixels);
    }
    EXPECT_GT(fewer, 1000);
}

// Lava or deep water lies under a floor as far as the picture shows around it: from each edge of the floor, the ground
// in every corner of the picture lies on the depths. A long floor of Ember Forge once ran beyond a sheet of a fixed
// size, and at its ends the lava stopped in a straight line across a flat orange.
TEST_F(LevelsTest, TheDepthsReachAsFarAsThePictureShowsFromEveryEdgeOfTheFloor) {
    constexpr std::array kLongLevels{4, 21, 61};
    int looked = 0;
    ForEveryDungeonAt(kLongLevels, [&](std::string_view name, int level, const Dungeon& dungeon, const GridModel&,
                                       Vec3) {
        const Ref<Entity> depths = FindEntity("DungeonItems")->Find("depths");
        if (!depths) return;
        SCOPED_TRACE(fmt::format("{} at level {}", name, level));
        ++looked;
        const Bounds plane = depths->Get<MeshRenderer>()->WorldBounds();
        // Where the corners of the picture meet the depths, from the point the camera follows.
        const Camera& camera = *Camera::Main();
        const Vec3 followed = Hero::Instance()->Position();
        const Mat4 unproject = glm::inverse(camera.Projection() * camera.View());
        Vec2 low(0), high(0);
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            const Vec4 nearest = unproject * Vec4(corner, -1, 1), farthest = unproject * Vec4(corner, 1, 1);
            const Vec3 from = Vec3(nearest) / nearest.w, to = Vec3(farthest) / farthest.w;
            const Vec3 ground = glm::mix(from, to, std::clamp((plane.max.y - from.y) / (to.y - from.y), 0.0f, 1.0f));
            low = glm::min(low, Vec2(ground.x, ground.z) - Vec2(followed.x, followed.z));
            high = glm::max(high, Vec2(ground.x, ground.z) - Vec2(followed.x, followed.z));
        }
        const Bounds floor = dungeon.WorldBounds();
        EXPECT_LE(plane.min.x, floor.min.x + low.x);
        EXPECT_LE(plane.min.z, floor.min.z + low.y);
        EXPECT_GE(plane.max.x, floor.max.x + high.x);
        EXPECT_GE(plane.max.z, floor.max.z + high.y);
    });
    EXPECT_EQ(looked, 2 * std::ssize(kLongLevels)) << "Ember Forge and Drowned Vaults lie over depths";
}

// Choosing a floor seeds the game's dice from the local clock; the run's seed must still decide what follows.
TEST(LevelSeeds, TheRollsAfterAFloorIsChosenFollowTheRunsSeed) {
    std::vector<uint64_t> rolls;
    for (const uint64_t seed : {1, 2, 3}) {
        Driver driver{{.seed = seed, .emptyScene = true}};
        OpenGameScene(driver);
        BuildLevel(driver, 101);
        rolls.push_back(Random::Source().Next());
    }
    EXPECT_EQ(std::set(rolls.begin(), rolls.end()).size(), rolls.size());
}

}  // namespace
}  // namespace ember
