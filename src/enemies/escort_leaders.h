#pragma once

#include <vector>

#include "enemies/enemy_base.h"
#include "enemies/escort_grid.h"

namespace ember {

// A kind that brings an escort of its own.
class EscortLeader : public EnemyBase {
public:
    void OnCreate() override;
    // Switches the sleeping escort on.
    void SpawnJuniors();

    std::vector<Template> juniorSoldier;  // each escort is of one of these kinds
    // The first lends the escort its rim light. While that is unset, the juniors stay ordinary monsters.
    std::vector<Ref<Renderer>> rimMaterialRend;
    int nMaxSpwanPoint = kEscortGridSize;

protected:
    Ref<Renderer> RimModel() const { return rimMaterialRend.empty() ? nullptr : rimMaterialRend.front(); }

    std::vector<Vec3> SpawnPos;
};

// A unique monster: ten times as tough as the level's others, with champion skills and an escort of four.
class EnemyDKBase : public EscortLeader {
public:
    void OnEnable() override { SpawnJuniors(); }
    void ChangeStatByLevel(int level) override;

    // On a floor the escort sleeps until its leader is switched on.
    void CreateSpawnJunior(Vec3 position);
};

// A kind that is born with a rim light and an escort. On a floor the escort sleeps until its leader first runs; in an
// arena it stays asleep.
class EnemyChampBase : public EscortLeader {
public:
    void OnCreate() override;
    void OnStart() override;

    int nMinJuniorSpawn = 2;
    int nMaxJuniorSpawn = 3;
};

}  // namespace ember
