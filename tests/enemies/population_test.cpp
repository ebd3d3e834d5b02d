#include <algorithm>

#include "enemies/enemy_spawner.h"
#include "enemies/enemy_top_bar.h"
#include "enemies/escort_leaders.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/surroundings.h"
#include "enemies/wave_manager.h"
#include "enemies/waypoint_generator.h"
#include "game/waypoint.h"
#include "items/drop_item_disable.h"
#include "platform/ui/image.h"
#include "support/level_test.h"
#include "support/yard_test.h"

namespace ember {
namespace {

std::vector<Ref<EnemyBase>> AllEnemies() {
    return LevelNode("Enemies")->GetAllInChildren<EnemyBase>(true);
}

class PopulationTest : public LevelTest {
protected:
    // Level 4 with its enemies gone and its waypoints awake and empty, for the spawner to fill again.
    EnemySpawner& BeginOnAnEmptiedFloor() {
        Begin(4);
        for (const Ref<EnemyBase>& enemy : AllEnemies()) enemy->GetEntity().DestroyNow();
        Manager().WayGen->waypointParent->SetActive(true);
        for (const auto& way : FindComponents<Waypoint>()) way->EnemyList.clear();
        return *Manager().enemySpawner;
    }
};

TEST_F(PopulationTest, AFloorHasItsRanksAndCountsOnlyLeaders) {
    Begin(4);
    int leaders = 0, champions = 0, uniques = 0;
    for (const Ref<EnemyBase>& enemy : AllEnemies()) {
        if (enemy == Manager().heroAndDKSpawner->DKEnemy || enemy->stat.fXpRatio == 2) continue;
        EXPECT_TRUE(GetValidPointOnNavMesh(enemy->Position()));
        ++leaders;
        if (enemy->useChampSkill) ++(enemy.As<EnemyDKBase>() ? uniques : champions);
    }
    EXPECT_EQ(leaders, Manager().enemySpawner->AllEnemyCount);
    EXPECT_EQ(uniques, 1);
    EXPECT_TRUE(champions == 1 || champions == 2) << champions;
    EXPECT_EQ(Manager().enemySpawner->EndWayPoint->GetEnemyCount(), 0);
    EXPECT_FALSE(Manager().heroAndDKSpawner->DKEnemy->GetEntity().IsActive());
}

// On level 9 a corridor beside the start lies within a waypoint's reach of the hero's first spot: its ten monsters
// woke as the floor began, one 3.4 m from him, and fell on a hero who had not yet moved. Standing still, he now wakes
// nobody, and the floor still holds its groups.
TEST_F(PopulationTest, NoGroupWakesOnTheHerosFirstSpot) {
    Begin(9);
    const auto awake = std::ranges::count_if(
        AllEnemies(), [](const Ref<EnemyBase>& enemy) { return enemy->GetEntity().IsActive() && !enemy->IsDead(); });
    EXPECT_EQ(awake, 0);
    EXPECT_GT(Manager().enemySpawner->AllEnemyCount, 10);
}

// The keeper's name and bar show from its call on, before any blow and between blows, and a champion struck
// meanwhile does not take them from it.
TEST_F(PopulationTest, TheKeepersBarShowsWhileItFights) {
    Begin(4);
    const Ref<EnemyBase> keeper = Manager().heroAndDKSpawner->DKEnemy;
    Ref<EnemyBase> champion;
    for (const Ref<EnemyBase>& enemy : AllEnemies()) {
        if (enemy != keeper && enemy->useChampSkill) champion = enemy;
    }
    ASSERT_TRUE(champion);
    EnemyTopBar& bar = *EnemyTopBar::Instance();
    EXPECT_FALSE(driver.IsVisible("EnemyTopBar/Panel"));

    Manager().DungeonKeeper_Gen();
    driver.Wait(6);
    EXPECT_TRUE(driver.IsVisible("EnemyTopBar/Panel"));
    EXPECT_EQ(bar.enemy, keeper);
    EXPECT_EQ(bar.HealthBar->fill, 1);
    bar.SetEnemy(champion);
    driver.Wait(3);
    EXPECT_EQ(bar.enemy, keeper);
    EXPECT_TRUE(driver.IsVisible("EnemyTopBar/Panel"));
}

TEST_F(PopulationTest, ATinyFloorOrAnEmptyTableIsNoError) {
    Begin(1);
    EnemySpawner& spawner = *Manager().enemySpawner;
    Record().nCurrentFloor = 80;
    for (const auto& way : FindComponents<Waypoint>()) way->bUseless = true;
    spawner.BuildEnemy();
    EXPECT_EQ(spawner.AllEnemyCount, 0);

    spawner.AllEnemyCount = 7;
    spawner.SpwanInfo.clear();
    spawner.BuildEnemy();
    EXPECT_EQ(spawner.AllEnemyCount, 0);
}

// A group that fills its waypoint, as a room's may from level 45 on, leaves the waypoints after it to be filled too.
TEST_F(PopulationTest, AFullRoomLeavesTheRestOfTheFloorToBeFilled) {
    EnemySpawner& spawner = BeginOnAnEmptiedFloor();
    spawner.nLimitGenByWaypoint = 2;
    spawner.BuildEnemy();

    int usable = 0, filled = 0;
    for (const auto& way : FindComponents<Waypoint>(true)) {
        if (way->bUseless || way->bStartPoint || way->bEndPoint) continue;
        ++usable;
        filled += way->GetEnemyCount() > 0;
    }
    EXPECT_GT(usable, 6);
    EXPECT_GE(filled, usable - 1) << "of " << usable << " waypoints";
    EXPECT_GT(spawner.AllEnemyCount, usable);
}

// A gargoyle champion of a group brings its escort onto the lattice of the group's places; no two bodies share one.
TEST_F(PopulationTest, AGroupAndTheEscortsInItShareNoSpot) {
    EnemySpawner& spawner = BeginOnAnEmptiedFloor();
    spawner.SpwanInfo = {{EnemyTemplate("Enemy_Champ_Gargoyle")}};
    spawner.BuildEnemy();

    const auto all = AllEnemies();
    int escorts = 0, stacked = 0;
    for (const Ref<EnemyBase>& leader : all) {
        if (!leader.As<EnemyChampBase>()) continue;
        for (const Ref<Entity>& escort : leader->juniorList) {
            ++escorts;
            stacked += std::ranges::count_if(all, [&](const Ref<EnemyBase>& other) {
                return &other->GetEntity() != escort.Get() &&
                       SqrDistance(other->Position(), escort->Position()) < 0.25f;
            });
        }
    }
    EXPECT_GT(escorts, spawner.AllEnemyCount);
    EXPECT_EQ(stacked, 0) << "of " << escorts << " escorts";
}

TEST_F(PopulationTest, AnArenaRunsFivePhasesAndThenOpensTheWayOut) {
    Begin(5);
    // The kinds that were made ready for the portals are gone again.
    EXPECT_EQ(FindComponents<EnemyBase>(true).size(), AllEnemies().size());
    MakeHeroMighty();
    WaveManager& wave = *WaveManager::Instance();
    auto& strike = Entity::Create("Strike").Add<HeroWeaponInfo>();
    strike.Attacker = TheHero().GetEntity();

    // The first phase stays open for as long as one of its enemies lives.
    ASSERT_TRUE(driver.WaitUntil([&] { return wave.currentPhase == 1 && wave.GetEndSpawn(1); }, 40));
    driver.Wait(3);
    EXPECT_EQ(wave.currentPhase, 1);
    EXPECT_EQ(wave.GetNumEnemy(1), 20);

    wave.bPause = true;
    const int pausedAt = wave.currentTimeSec;
    driver.Wait(3);
    EXPECT_EQ(wave.currentTimeSec, pausedAt);
    wave.bPause = false;

    EXPECT_TRUE(driver.WaitUntil(
        [&] {
            for (const Ref<EnemyBase>& enemy : wave.spawnEnemies) enemy->SetDamage(strike);
            return wave.BomulBox->IsActive();
        },
        200));
    EXPECT_TRUE(FindEntity("ExitPortal"));

    std::array<int, 6> released{}, skilled{};
    for (const Ref<EnemyBase>& enemy : AllEnemies()) {
        ++released[enemy->wave_phase];
        skilled[enemy->wave_phase] += enemy->useChampSkill;
    }
    released[0] = 0;  // juniors
    EXPECT_EQ(released, (std::array{0, 20, 20, 20, 20, 21}));
    EXPECT_EQ(skilled, (std::array{0, 0, 2, 1, 3, 1}));
}

// An arena's keeper, the last of its last phase, shows its name and bar from its arrival, as a floor's does, before
// any blow of the hero's; the champions struck before it gave the bar up as they died.
TEST_F(PopulationTest, AnArenasKeeperShowsItsBarFromItsArrival) {
    Begin(5);
    MakeHeroMighty();
    WaveManager& wave = *WaveManager::Instance();
    auto& strike = Entity::Create("Strike").Add<HeroWeaponInfo>();
    strike.Attacker = TheHero().GetEntity();
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            for (const Ref<EnemyBase>& enemy : wave.spawnEnemies)
                if (enemy->wave_phase < WaveManager::kPhases) enemy->SetDamage(strike);
            return wave.currentPhase == WaveManager::kPhases && wave.GetEndSpawn(WaveManager::kPhases);
        },
        200));
    const Ref<EnemyBase> keeper = wave.spawnEnemies.back();
    ASSERT_EQ(keeper->wave_phase, WaveManager::kPhases);
    driver.Wait(2);
    EXPECT_EQ(EnemyTopBar::Instance()->enemy, keeper);
    EXPECT_TRUE(driver.IsVisible("EnemyTopBar/Panel"));
    EXPECT_EQ(EnemyTopBar::Instance()->HealthBar->fill, 1);
}

// Bosses keep their relics back in an arena, where the drops would be lost in the fight, until it is cleared.
TEST_F(PopulationTest, TheRelicsOfAnArenasBossesFallWhenItIsCleared) {
    Begin(10);
    MakeHeroMighty();
    Record().nMaxFloor = 2;  // far below, for many likely rolls
    auto& strike = Entity::Create("Strike").Add<HeroWeaponInfo>();
    strike.Attacker = TheHero().GetEntity();
    std::vector<Ref<EnemyBase>> bosses;
    for (const float side : {-3.0f, 3.0f}) bosses.emplace_back(PlaceEnemy("Demon_Wolf", 5, side));
    ASSERT_TRUE(driver.WaitUntil(
        [&] {
            for (const Ref<EnemyBase>& boss : bosses) boss->SetDamage(strike);
            return std::ranges::all_of(bosses, [](const auto& boss) { return boss->IsDead(); });
        },
        5));
    driver.Wait(4);  // the rolls, a second after each death
    const std::vector<ItemPtr> held = Manager().delayDropItems;
    ASSERT_FALSE(held.empty());

    WaveManager::Instance()->ClearWave();
    ASSERT_TRUE(driver.WaitUntil([] { return Manager().delayDropItems.empty(); }, 5));
    std::vector<ItemPtr> fallen;
    for (const auto& drop : FindComponents<DropItemDisable>()) fallen.push_back(drop->Item);
    for (const ItemPtr& relic : held) EXPECT_EQ(std::ranges::count(fallen, relic), 1);
}

}  // namespace
}  // namespace ember
