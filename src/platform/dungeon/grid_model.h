#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/dungeon/dungeon_model.h"

namespace ember {

// A place or an extent in whole tiles; y counts height steps.
using GridVector = glm::ivec3;

// The four ways out of a tile: first the two that lead away from the camera.
inline constexpr std::array<GridVector, 4> kGridDirections{{{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}};

enum class CellKind { Room = 0, Corridor = 1, CorridorPadding = 2, Unclassified = 3 };

struct GridBounds {
    GridVector location{};  // y is the floor's height
    GridVector size{};

    bool operator==(const GridBounds&) const = default;
};

struct GridCell {
    int id = 0;
    CellKind kind = CellKind::Unclassified;
    GridBounds bounds;
    // A padding cell widens one corridor and is adjacent to that alone, so a dead-end room has exactly one neighbour.
    std::vector<int> adjacent;

    // The middle of the floor, in grid units.
    Vec3 Centre() const;
    bool operator==(const GridCell&) const = default;
};

// The opening between a room and a corridor.
struct GridDoor {
    int room = 0;
    int corridor = 0;
    GridBounds tiles;      // the room's tiles along the opening
    GridVector outward{};  // from the room into the corridor

    bool operator==(const GridDoor&) const = default;
};

// A row of corridor tiles that climbs one height step.
struct GridStair {
    int lower = 0;
    int upper = 0;
    GridBounds tiles;
    GridVector upward{};

    bool operator==(const GridStair&) const = default;
};

struct GridTile {
    CellKind kind = CellKind::Unclassified;
    int cell = 0;
    int height = 0;
    bool containsDoor = false;
    bool containsStair = false;

    bool IsFloor() const { return kind != CellKind::Unclassified; }
};

struct GridConfig {
    Vec3 cellSize{3, 1, 3};
    int minRooms = 7;
    int maxRooms = 9;
    int sideRooms = 1;  // of those, how many are added last as dead ends off the way
    int minRoomSize = 4;
    int maxRoomSize = 7;
    int minCorridorLength = 2;
    int maxCorridorLength = 4;
    int corridorPadding = 1;  // tiles laid beside a corridor's own
    int maxHeight = 2;
    float stairChance = 0.3f;   // that a new room lies a step above or below the one it grows from
    float branchChance = 0.4f;  // that a new room grows from any room rather than the newest
    float loopChance = 0.5f;    // that two facing rooms get a second way between them
    // The first room's ways out run towards +X or +Z, never back: the camera looks that way, so a player standing in
    // the first room sees them ahead rather than at the picture's near edge.
    bool forwardFromFirst = false;
    // Every room's way on runs towards +X or +Z: the way ahead then always opens in a far wall, in the picture's
    // upper half, and never in a near wall that the room's own edge and the stick hide.
    bool forwardAlways = false;
};

class GridModel : public DungeonModel {
public:
    explicit GridModel(const GridConfig& config = {}) : config(config) {}

    const GridConfig& Config() const { return config; }
    Vec3 CellSize() const { return config.cellSize; }
    const std::vector<GridCell>& Cells() const { return cells; }
    const std::vector<GridDoor>& Doors() const { return doors; }
    const std::vector<GridStair>& Stairs() const { return stairs; }

    // None for an unknown id.
    const GridCell* Cell(int id) const;
    GridTile TileAt(int x, int z) const;
    // The tile under a point of grid-scaled space.
    GridTile TileUnder(Vec3 point) const;
    bool HasDoorBetween(int cellA, int cellB) const;
    bool HasStairBetween(int cellA, int cellB) const;
    // The two rooms with the longest walk between them; none with fewer than two connected rooms.
    std::optional<std::pair<const GridCell*, const GridCell*>> FurthestRooms() const;

    // In grid-scaled space.
    Bounds FloorOf(const GridCell& cell) const;
    Bounds FloorBounds() const override;
    // marker.h lists them.
    std::vector<Marker> EmitMarkers() const override;

    // Returns the new cell's id; ids count from 1 in the order of adding.
    int AddCell(CellKind kind, const GridBounds& bounds);
    void Link(int cellA, int cellB);
    void AddDoor(const GridDoor& door);
    void AddStair(const GridStair& stair);

private:
    GridConfig config;
    std::vector<GridCell> cells;
    std::vector<GridDoor> doors;
    std::vector<GridStair> stairs;
    std::map<std::pair<int, int>, GridTile> tiles;
};

// None for no model, or one of another kind.
inline const GridModel* AsGrid(const DungeonModel* model) {
    return dynamic_cast<const GridModel*>(model);
}

// The tiles of an area, row by row, at its height.
std::vector<GridVector> TilesOf(const GridBounds& area);

}  // namespace ember
