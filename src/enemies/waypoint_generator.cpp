#include "enemies/waypoint_generator.h"

#include <map>

#include "game/waypoint.h"
#include "platform/dungeon/grid_model.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

bool SamePlace(Vec3 a, Vec3 b) {
    return SqrDistance(a, b) < 1e-6f;
}

// The hero's body, beyond his middle, that a trigger may touch.
constexpr float kHeroBody = 1;

// Whether the waypoint's trigger holds the hero where he starts: its group would wake before he can take a step.
bool ReachesTheStart(const Waypoint& way, Vec3 start) {
    const Ref<SphereCollider> trigger = way.GetEntity().Get<SphereCollider>();
    const float reach = (trigger ? trigger->Radius() : 0) + kHeroBody;
    return SqrDistance(way.GetEntity().Position(), start) < reach * reach;
}

bool HasDirectPath(const GridModel& grid, const GridCell& a, const GridCell& b) {
    if (a.kind == CellKind::Room || b.kind == CellKind::Room) return grid.HasDoorBetween(a.id, b.id);
    return a.bounds.location.y == b.bounds.location.y || grid.HasStairBetween(a.id, b.id);
}

}  // namespace

void WaypointGenerator::BuildWaypoints(const DungeonModel& model, const std::vector<Marker>& /*markers*/, Vec3 heroPos,
                                       Vec3 DKPos, Vec3 vWorldSclae) {
    vScale = vWorldSclae;
    heroPosition = heroPos;
    dkPosition = DKPos;
    const auto& grid = dynamic_cast<const GridModel&>(model);

    std::map<int, Ref<Waypoint>> byCell;
    int nextId = 1;
    // With one lane of padding, each passage has one padding cell beside its corridor cell. Of the floor's padding
    // cells, in the model's order, the first, third, fifth ... then take no enemies: every other passage's.
    const bool thinPadding = grid.Config().corridorPadding == 1;
    int paddingCells = 0;
    for (const GridCell& cell : grid.Cells()) {
        bool useless = false;
        if (thinPadding && cell.kind == CellKind::CorridorPadding) useless = paddingCells++ % 2 == 0;
        const Vec3 position = cell.Centre() * grid.CellSize() * vScale;
        if (SamePlace(position, heroPosition)) continue;

        const Ref<Waypoint> way =
            Instantiate(waypointTemplate, position + waypointOffset, kNoRotation, waypointParent).Get<Waypoint>();
        way->id = nextId++;
        way->type = cell.kind;
        way->bUseless = useless;
        way->bEndPoint = SamePlace(position, dkPosition);
        // A waypoint that would wake at once belongs to the start, which takes no enemies: a player's first seconds
        // on a floor are his own, and its first group waits at the edge of the picture.
        way->bStartPoint = !way->bEndPoint && ReachesTheStart(*way, heroPosition);
        byCell[cell.id] = way;
    }

    for (const auto& [cellId, way] : byCell) {
        const GridCell& cell = *grid.Cell(cellId);
        for (const int otherId : cell.adjacent) {
            const auto other = byCell.find(otherId);
            if (other != byCell.end() && HasDirectPath(grid, cell, *grid.Cell(otherId)))
                way->adjacentWaypoints.push_back(other->second);
        }
    }
}

void WaypointGenerator::DestroyAllWaypoints() {
    for (const Ref<Entity>& way : waypointParent->Children()) way->DestroyNow();
}

}  // namespace ember
