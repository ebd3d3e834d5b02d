/*
 * Fills a level's waypoints with monster groups, champions, uniques and at times a chest, in
 * numbers that grow with the floor. BuildEnemy sorts the waypoints, draws which of them hold
 * leaders, then places the occupants one waypoint at a time. Places come from a lattice of offsets
 * around the waypoint and must fall on the nav mesh. Enlist puts a placed monster to sleep, hands
 * it to its waypoint and counts it. SpwanPosList is shared by the groups and refilled after each
 * one.
 */
#include "enemies/enemy_spawner.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <span>

#include "enemies/escort_leaders.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/waypoint.h"
#include "platform/core/draw.h"
#include "platform/core/log.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

// Rows must stay in ascending order of upToFloor and end with INT_MAX, because RollCount takes the
// first row that fits and does not check that one was found.
struct CountByFloor {
    int upToFloor;
    int least;
    int most;
};

constexpr CountByFloor kGroupSizes[]{{2, 2, 3},   {4, 2, 4},   {7, 3, 5},    {10, 4, 5},   {13, 4, 6},
                                     {16, 4, 7},  {19, 5, 7},  {29, 5, 8},   {39, 6, 8},   {49, 7, 9},
                                     {59, 8, 10}, {69, 9, 11}, {79, 10, 12}, {89, 11, 13}, {INT_MAX, 13, 15}};
constexpr CountByFloor kChampionCounts[]{{3, 0, 0},  {5, 1, 1},  {19, 1, 2},     {39, 2, 3},
                                         {59, 2, 4}, {79, 3, 4}, {INT_MAX, 3, 5}};

constexpr int kFirstChestFloor = 28;
constexpr int kLeaderSpawnPoint = 13;

int RollCount(std::span<const CountByFloor> table, int floor) {
    const CountByFloor& row = *std::ranges::find_if(table, [&](const auto& r) { return floor <= r.upToFloor; });
    // The upper bound is exclusive, hence the + 1. Floor 15 falls in the row up to 16 and rolls 4
    // to 7 monsters.
    return Random::Range(row.least, row.most + 1);
}

int RollUniqueCount(int floor) {
    if (floor <= 6) return 0;
    if (floor < 20) return 1;
    const int roll = Random::Range(1, 4);
    // The roll is 1 to 3. Below floor 40 a 3 counts as 2, so two uniques are twice as likely as
    // one.
    return floor < 40 ? std::min(roll, 2) : roll;
}

// Five places to a row, 1.5 apart. Index 12 is the waypoint itself, and the leaders' 13 lies at
// (1.5, 0, 0), one step beside it.
Vec3 SpawnPoint(int index) {
    return Vec3(index % 5 - 2, 0, 2 - index / 5) * 1.5f;
}

std::optional<Vec3> LeaderPlace(const Waypoint& way) {
    return GetValidPointOnNavMesh(way.Position() + SpawnPoint(kLeaderSpawnPoint));
}

// A gargoyle champion's escort stands on the lattice of the group's places, and a body made on one of its spots stayed
// inside it after they woke. Such a body stands half a step aside, on the first diagonal where the floor is free; with
// none, the attempt is a miss.
std::optional<Vec3> FreePlace(Vec3 place) {
    if (!IsSpotTaken(place)) return place;
    for (const Vec3& halfStep :
         {Vec3(0.75f, 0, 0.75f), Vec3(-0.75f, 0, 0.75f), Vec3(0.75f, 0, -0.75f), Vec3(-0.75f, 0, -0.75f)}) {
        const auto aside = GetValidPointOnNavMesh(place + halfStep);
        if (aside && !IsSpotTaken(*aside)) return aside;
    }
    return std::nullopt;
}

enum class Occupant { Group, Champion, Unique };

// Champions are drawn first, then uniques, from waypoints not yet taken. If the waypoints run out,
// the remaining leaders are dropped.
std::vector<Occupant> DrawOccupants(int waypoints, int champions, int uniques) {
    std::vector<Occupant> occupants(waypoints, Occupant::Group);
    std::vector<int> candidates(waypoints);
    std::iota(candidates.begin(), candidates.end(), 0);
    for (int i = 0; i < champions + uniques && !candidates.empty(); ++i)
        occupants[DrawOutOf(candidates)] = i < champions ? Occupant::Champion : Occupant::Unique;
    return occupants;
}

}  // namespace

int EnemySpawner::GetNumSpawnMonsterByLevel(int nLevel) {
    return RollCount(kGroupSizes, nLevel);
}

int EnemySpawner::GetNumChampByLevel(int nLevel) {
    return RollCount(kChampionCounts, nLevel);
}

bool EnemySpawner::CanAssign(float fProbability) {
    return fProbability >= Random::Value();
}

Vec3 EnemySpawner::GetRandomSpwnPoint() {
    return SpawnPoint(Random::Range(0, nMaxSpwanPoint));
}

void EnemySpawner::ResetSpawnPoint() {
    SpwanPosList.clear();
    for (int i = 0; i < nMaxSpwanPoint; ++i) SpwanPosList.push_back(SpawnPoint(i));
}

void EnemySpawner::Init() {
    AllEnemyCount = 0;
    LevelNode("Enemies")->SetActive(true);
    ResetSpawnPoint();
}

void EnemySpawner::BuildEnemy() {
    // Zeroed before the early return, so that a level without spawn rows does not keep an old
    // count. The placing below draws from SpwanInfo and needs it filled.
    AllEnemyCount = 0;
    if (SpwanInfo.empty()) return;
    Init();
    const Waypoints all = FindComponents<Waypoint>();
    // Goes before SortOutUsable, which then reads the waypoints' flags as this call leaves them.
    ThinCorridors(all);
    const Waypoints usable = SortOutUsable(all);
    const int places = static_cast<int>(usable.size());

    const int floor = Record().nCurrentFloor;
    bool chestDue = Random::Range(0, 9) == 0 && !Gamemanager::Instance()->bChalangeMode && floor >= kFirstChestFloor;
    const int uniques = RollUniqueCount(floor);
    // Champions take what uniques and a due chest leave over: with 5 places, 2 uniques and a
    // chest, at most 2.
    const int champions = std::clamp(places - uniques - (chestDue ? 1 : 0), 0, GetNumChampByLevel(floor));
    const std::vector<Occupant> occupants = DrawOccupants(places, champions, uniques);

    for (int i = 0; i < places; ++i) {
        Waypoint& way = *usable[i];
        // The chest takes the first room in order, whatever was drawn for it. If it finds no floor
        // there, chestDue stays set and the next room is tried.
        if (chestDue && IsRoom(way))
            chestDue = !PlaceChest(way);
        else if (occupants[i] == Occupant::Unique)
            PlaceUnique(way);
        else if (occupants[i] == Occupant::Champion)
            PlaceChampion(way, floor);
        else
            PlaceGroup(way, floor);
    }
}

EnemySpawner::Waypoints EnemySpawner::SortOutUsable(const Waypoints& all) {
    Waypoints usable;
    for (const Ref<Waypoint>& way : all) {
        // The order decides for a waypoint with several flags: an end point is recorded as such
        // even if it is also marked useless.
        if (way->bEndPoint)
            EndWayPoint = way;
        else if (way->bStartPoint)
            continue;
        else if (way->bUseless)
            way->GetEntity().SetActive(false);
        else
            usable.push_back(way);
    }
    return usable;
}

void EnemySpawner::Enlist(Waypoint& way, Entity& enemy) {
    way.AddEnemy(enemy.SetActive(false));
    ++AllEnemyCount;
}

bool EnemySpawner::PlaceChest(Waypoint& way) {
    const auto place = GetValidPointOnNavMesh(way.Position());
    if (place)
        CreateEpicChest(*place, 180);
    else
        Log::Debug("보물상자 젠 안됨(네비메쉬 오버- 보물상자)");
    return place.has_value();
}

void EnemySpawner::PlaceUnique(Waypoint& way) {
    const auto place = LeaderPlace(way);
    if (!place) return Log::Debug("몬스터 젠 안됨(네비메쉬 오버- 유니크)");
    Entity& unique = CreateEnemy(EnemyTemplate(DrawFrom(UniqueMonList)), *place);
    unique.Get<EnemyDKBase>()->CreateSpawnJunior(*place);
    Enlist(way, unique);
}

void EnemySpawner::PlaceChampion(Waypoint& way, int floor) {
    const auto place = LeaderPlace(way);
    if (!place) return Log::Debug("몬스터 젠 안됨(네비메쉬 오버- 챔프)");
    const Template& kind = DrawFrom(SpwanInfo).Prefab;
    Entity& champion = CreateEnemy(kind, *place);
    // The escort's size is rolled from the same table as an ordinary group. This runs before
    // Enlist deactivates the champion.
    champion.Get<EnemyBase>()->ChangeChampionMonster(kind, way, GetNumSpawnMonsterByLevel(floor));
    Enlist(way, champion);
}

// A group that fills its waypoint or uses up the offsets ends only its own waypoint's: from level 45 on a room's roll
// can do either, and the rooms after it must still be filled, or they stand empty and the step bar, which counts only
// what was placed, calls the keeper after a handful of kills.
void EnemySpawner::PlaceGroup(Waypoint& way, int floor) {
    // Two or three kinds for a room, one or two elsewhere. The rows are drawn independently, so
    // the same kind can come up twice.
    std::vector<SpawnEnemyInfo> EnemySpawnList(IsRoom(way) ? Random::Range(2, 4) : Random::Range(1, 3));
    for (SpawnEnemyInfo& row : EnemySpawnList) row = DrawFrom(SpwanInfo);

    int attempts = GetNumSpawnMonsterByLevel(floor);
    // On floor 45 the table gives 7 to 9, so a room makes between about 9 and 15 attempts.
    if (IsRoom(way)) attempts = ToInt(static_cast<float>(attempts) * Random::Range(1.3f, 1.7f));

    const auto full = [&] { return SpwanPosList.empty() || way.GetEnemyCount() >= nLimitGenByWaypoint; };
    for (; attempts > 0 && !full(); --attempts) {
        const Template& kind = DrawFrom(EnemySpawnList).Prefab;
        // The offset is used up even when the place proves unusable, and the miss costs an
        // attempt, so a cramped waypoint ends with fewer monsters than were rolled.
        const auto sampled = GetValidPointOnNavMesh(way.Position() + DrawOutOf(SpwanPosList));
        if (const auto place = sampled ? FreePlace(*sampled) : std::nullopt)
            Enlist(way, CreateEnemy(kind, *place));
        else
            Log::Debug("몬스터 젠 안됨(네비메쉬 오버)");
    }
    ResetSpawnPoint();
}

}  // namespace ember
