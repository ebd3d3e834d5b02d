#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

class Waypoint;

// A row of a dungeon's spawn table. The population draws rows uniformly and reads only `Prefab`.
struct SpawnEnemyInfo {
    Template Prefab;
    float Probability = 1;
    int nMinNumSpawn = 0;
    int nMaxNumSpawn = 0;
};

// Fills a built floor's waypoints with sleeping groups, champions and unique monsters, and may place an epic chest.
// Every level here is a stored floor: twice the level shown.
class EnemySpawner : public Component {
public:
    using Waypoints = std::vector<Ref<Waypoint>>;
    static constexpr int nMaxSpwanPoint = 25;

    void BuildEnemy();
    void Init();
    void ResetSpawnPoint();

    // One offset of the 5 x 5 grid around a waypoint.
    static Vec3 GetRandomSpwnPoint();
    static int GetNumSpawnMonsterByLevel(int nLevel);
    static int GetNumChampByLevel(int nLevel);
    static bool CanAssign(float fProbability);

    // enemy_spawner_corridors.cpp
    static void RecalculateCorridorPadding(const Waypoints& all);
    void CalcNumRoomNCorridor(const Waypoints& all);
    static void MergeCorridor(const Waypoints& all);
    static void DeleteAloneCorridor(const Waypoints& all);
    static void DeleteRoomCorridor(const Waypoints& all);

    std::vector<SpawnEnemyInfo> SpwanInfo;
    std::vector<std::string> UniqueMonList;
    int nLimitGenByWaypoint = 25;
    int nMergeNeedNumCorr = 13;  // from this many corridor waypoints on, they are thinned

    int AllEnemyCount = 0;  // juniors and escorts do not count
    int nNumRoom = 0;
    int nNumCorridor = 0;
    Ref<Waypoint> EndWayPoint;

private:
    static bool IsRoom(const Waypoint& way);
    void ThinCorridors(const Waypoints& all);
    Waypoints SortOutUsable(const Waypoints& all);
    bool PlaceChest(Waypoint& way);
    void PlaceUnique(Waypoint& way);
    void PlaceChampion(Waypoint& way, int floor);
    void PlaceGroup(Waypoint& way, int floor);
    void Enlist(Waypoint& way, Entity& enemy);

    std::vector<Vec3> SpwanPosList;  // the offsets that the group being placed has not used
};

}  // namespace ember
