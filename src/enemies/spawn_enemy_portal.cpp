/*
 * Runs one arena portal for one phase. Spawn stores the phase and starts _Spawn, which lets
 * enemies out one by one through Release and adds champions, a unique monster or the keeper as the
 * phase asks. Release enters each of them in the WaveManager's spawnEnemies and tries to give it a
 * minimap dot.
 */
#include "enemies/spawn_enemy_portal.h"

#include "enemies/enemy_top_bar.h"
#include "enemies/escort_leaders.h"
#include "enemies/surroundings.h"
#include "enemies/wave_manager.h"
#include "game/minimap/minimap_markers.h"
#include "platform/core/draw.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {
namespace {

constexpr int kEnemiesPerPortal = 20;
constexpr int kUniquePhase = 3;
constexpr int kChampionJuniors = 4;

bool IsChampion(int phase, int index) {
    // Phase 2 has two champions, at 5 and 10; phase 4 has three, at 0, 7 and 14.
    return (phase == 2 && (index == 5 || index == 10)) || (phase == 4 && index % 7 == 0);
}

// A frame later, once the keeper has started and its HP is filled. The arena runs it, since the portal closes now.
Routine ShowKeeperBar(Ref<EnemyBase> keeper) {
    co_await NextFrame();
    if (keeper) EnemyTopBar::Instance()->ShowKeeper(keeper);
}

}  // namespace

void SpawnEnemyPortal::OnCreate() {
    minimap_enemy = LevelNode("MiniMap/WaveMode/Enemies")->Get<Pool>();
}

void SpawnEnemyPortal::Spawn(int nPhase) {
    phase = nPhase;
    GetEntity().SetActive(phase >= 1 && phase <= WaveManager::kPhases);
    Start(_Spawn());
}

Routine SpawnEnemyPortal::_Spawn() {
    const Ref<WaveManager> wave = WaveManager::Instance();
    const bool lastPhase = phase == WaveManager::kPhases;
    // The draw stays below the twenty releases, so phase 3 gets its unique monster from each
    // portal; -1 matches no index.
    const int uniqueIndex = phase == kUniquePhase ? Random::Range(0, 15) : -1;

    for (int i = 0; i < kEnemiesPerPortal; ++i) {
        while (wave->bPause) co_await NextFrame();
        if (i == uniqueIndex) {
            // The reference cast throws unless the drawn kind is an EnemyDKBase.
            auto& unique = dynamic_cast<EnemyDKBase&>(Release(EnemyTemplate(DrawFrom(wave->UniqueMonList))));
            // The escort does not pass through Release, so it gets no wave_phase, list entry or
            // dot here.
            unique.CreateSpawnJunior(spawn_dummy->Position());
        } else {
            EnemyBase& enemy = Release(DrawFrom(wave->enemy_melee_prefabs));
            if (IsChampion(phase, i))
                enemy.ChangeChampionMonster(DrawFrom(wave->enemy_melee_prefabs), nullptr, kChampionJuniors);
        }
        // This wait also follows the twentieth enemy, so the keeper comes at least 0.6 s behind
        // it.
        co_await Seconds(Random::Range(0.6f, lastPhase ? 1.0f : 1.3f));
    }
    // The keeper holds the bar from its arrival, as a floor's does from its call.
    if (lastPhase) wave->Start(ShowKeeperBar(&Release(EnemyTemplate(DrawFrom(wave->DKNameList)))));
    GetEntity().SetActive(false);
}

EnemyBase& SpawnEnemyPortal::Release(const Template& kind) {
    const Ref<EnemyBase> enemy = CreateEnemy(kind, spawn_dummy->Position()).Get<EnemyBase>();
    enemy->wave_phase = phase;
    WaveManager::Instance()->spawnEnemies.push_back(enemy);
    // When the pool hands out nothing, the enemy goes without a dot.
    if (const Ref<Entity> dot = minimap_enemy->Take(kZero)) dot->Get<MiniMapEnemyDots>()->trackingTransform = enemy;
    return *enemy;
}

}  // namespace ember
