#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

class EnemyBase;
class WaveProgress;

struct _WavePhaseInfo {
    int nPhase = 0;
    int nSpawnSec = 0;  // the earliest second of the timeline at which it opens
};

// Runs an arena: five phases of enemy portals, each opening when all before it is dead.
class WaveManager : public Component {
public:
    static constexpr int kPhases = 5;

    // None outside an arena.
    static Ref<WaveManager> Instance();

    void Init_WaveInfo();
    void Spawn_Hero();
    void StartWave();
    void ClearWave();
    void EndWaveMode();
    // Replaces the live mercenaries with those marked for the wave party.
    void CreateMercendary();

    const _WavePhaseInfo* GetPhaseInfo(int nPhase) const;
    // Both are about that phase and the earlier ones.
    int GetNumEnemy(int nPhase);
    bool GetEndSpawn(int nPhase) const;
    void Spawn_Enemy(const _WavePhaseInfo& phaseinfo);
    void MovePhase(int nPhase);

    // The arena's content.
    Template enemyPortalprefab;
    std::vector<Template> enemy_melee_prefabs;
    std::vector<std::string> UniqueMonList;
    std::vector<std::string> DKNameList;
    Template ExitPortal;
    Ref<Entity> dummy_start;
    Ref<Entity> dummy_portals;  // each child is a group of portal positions
    Ref<Entity> dummy_exitportal;
    Ref<Entity> dummy_chest;
    Ref<Entity> WavePortals;
    Color ambient_color;

    // The run.
    std::vector<_WavePhaseInfo> phaseInfo;
    std::vector<Ref<EnemyBase>> spawnEnemies;  // until they are found dead
    int currentTimeSec = 0;
    int currentPhase = 0;
    bool bPause = false;   // while the hero is dead
    Ref<Entity> BomulBox;  // the prize chest

private:
    Routine processWave();
    Routine _ClearWave();
    void OpenNextPhase();
    void CreateChest();

    Ref<WaveProgress> ProgressBar;
};

}  // namespace ember
