/*
 * Thins out a floor's corridor waypoints when there are too many, and never drops a room.
 * ThinCorridors runs the steps in a fixed order and recounts after each. Nothing leaves the
 * waypoint or adjacency lists: a dropped waypoint is only marked bUseless, and later steps read
 * that mark through its neighbours.
 */
#include <algorithm>

#include "enemies/enemy_spawner.h"
#include "game/waypoint.h"
#include "platform/core/log.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

bool IsUsableCorridor(const Ref<Waypoint>& way) {
    return !way->bUseless && way->type != CellKind::Room;
}

template <class Test>
Ref<Waypoint> FirstNeighbour(const Waypoint& way, Test test) {
    const auto found = std::ranges::find_if(way.adjacentWaypoints, test);
    return found == way.adjacentWaypoints.end() ? nullptr : *found;
}

void MoveHalfway(Waypoint& way, const Waypoint& toward) {
    way.GetEntity().SetPosition((way.Position() + toward.Position()) * 0.5f);
}

}  // namespace

bool EnemySpawner::IsRoom(const Waypoint& way) {
    return way.type == CellKind::Room;
}

void EnemySpawner::ThinCorridors(const Waypoints& all) {
    const auto recount = [&](std::string_view step) {
        CalcNumRoomNCorridor(all);
        Log::Debug("{} Corridor : {}", step, nNumCorridor);
    };
    // Has to come before the merge, which marks more waypoints useless: padding would then be
    // pulled toward absorbed corridors too.
    RecalculateCorridorPadding(all);
    recount("원본");
    if (nNumCorridor < nMergeNeedNumCorr) return;
    MergeCorridor(all);
    recount("토막");
    DeleteAloneCorridor(all);
    recount("Alone");
    // The merge may have been enough: with the default limit of 13, a floor cut from 20 corridors
    // to 12 stops here.
    if (nNumCorridor < nMergeNeedNumCorr) return;
    DeleteRoomCorridor(all);
    recount("마지막 토막");
}

void EnemySpawner::RecalculateCorridorPadding(const Waypoints& all) {
    for (const Ref<Waypoint>& way : all) {
        if (way->bUseless || way->type != CellKind::CorridorPadding) continue;
        if (const auto useless = FirstNeighbour(*way, [](const auto& other) { return other->bUseless; }))
            MoveHalfway(*way, *useless);
    }
}

void EnemySpawner::CalcNumRoomNCorridor(const Waypoints& all) {
    nNumRoom = nNumCorridor = 0;
    for (const Ref<Waypoint>& way : all) {
        if (!way->bUseless) ++(IsRoom(*way) ? nNumRoom : nNumCorridor);
    }
}

// A merge only takes neighbours away, so the waypoints already passed never need another look.
void EnemySpawner::MergeCorridor(const Waypoints& all) {
    for (const Ref<Waypoint>& way : all) {
        if (!IsUsableCorridor(way)) continue;
        // Each pass marks one neighbour useless, so the loop ends. The moves build on each other:
        // from 0, with neighbours at 4 and 8, the waypoint goes to 2 and then to 5.
        while (const auto absorbed = FirstNeighbour(*way, IsUsableCorridor)) {
            MoveHalfway(*way, *absorbed);
            way->bMergedCorridor = true;
            absorbed->bUseless = true;
        }
    }
}

void EnemySpawner::DeleteAloneCorridor(const Waypoints& all) {
    for (const Ref<Waypoint>& way : all) {
        const auto& neighbours = way->adjacentWaypoints;
        // The size counts useless neighbours too, and is tested first because front() needs a
        // non-empty list.
        if (way->type == CellKind::CorridorPadding && neighbours.size() == 1 && neighbours.front()->bUseless)
            way->bUseless = true;
    }
}

void EnemySpawner::DeleteRoomCorridor(const Waypoints& all) {
    for (const Ref<Waypoint>& way : all) {
        // The room's own bUseless is not looked at, so a corridor beside a useless room goes too.
        if (IsUsableCorridor(way) && FirstNeighbour(*way, [](const auto& other) { return IsRoom(*other); }))
            way->bUseless = true;
    }
}

}  // namespace ember
