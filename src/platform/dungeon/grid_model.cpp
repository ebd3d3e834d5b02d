/*
 * Keeps a floor in two forms that must agree: a list of cells with their links, doors and stairs,
 * and a map from (x, z) to the tile there. AddCell writes both, and AddDoor and AddStair then flag
 * tiles in the map. Cells therefore come first: AddCell replaces a tile whole, which clears flags
 * set earlier. An id is a cell's place in the list plus one, so lookups index straight into it.
 */
#include "platform/dungeon/grid_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/dungeon/marker.h"

namespace ember {
namespace {

// Infinity plus a distance stays infinite, so a missing link never wins the std::min in
// WalkingDistances.
constexpr float kUnreachable = std::numeric_limits<float>::infinity();

bool SamePair(int a, int b, int first, int second) {
    return (a == first && b == second) || (a == second && b == first);
}

// The shortest walk between every two cells, by index (Floyd-Warshall; a floor has a few dozen cells).
std::vector<std::vector<float>> WalkingDistances(const std::vector<GridCell>& cells) {
    std::vector<std::vector<float>> walk(cells.size(), std::vector<float>(cells.size(), kUnreachable));
    for (const GridCell& cell : cells) {
        for (int other : cell.adjacent) {
            // Ids count from 1 and rows from 0, hence the - 1. The length is in grid units, so a
            // height step counts as much as a tile.
            walk[cell.id - 1][other - 1] = glm::distance(cell.Centre(), cells[other - 1].Centre());
        }
    }
    // The cell passed through has to be the outermost loop: after each round the table holds the
    // shortest walks that use only the cells tried so far.
    for (std::size_t via = 0; via < cells.size(); ++via) {
        for (auto& from : walk) {
            for (std::size_t to = 0; to < cells.size(); ++to) from[to] = std::min(from[to], from[via] + walk[via][to]);
        }
    }
    return walk;
}

}  // namespace

std::vector<GridVector> TilesOf(const GridBounds& area) {
    std::vector<GridVector> result;
    for (int z = 0; z < area.size.z; ++z) {
        for (int x = 0; x < area.size.x; ++x) result.push_back(area.location + GridVector{x, 0, z});
    }
    return result;
}

Vec3 GridCell::Centre() const {
    // The size's y is multiplied by 0, so the point stays on the floor: location (2, 1, 3) and
    // size (4, 1, 5) give (4, 1, 5.5).
    return Vec3(bounds.location) + Vec3(bounds.size) * Vec3(0.5f, 0, 0.5f);
}

const GridCell* GridModel::Cell(int id) const {
    // The pointer leads into the cell list, so a later AddCell may leave it dangling.
    return id >= 1 && id <= std::ssize(cells) ? &cells[id - 1] : nullptr;
}

GridTile GridModel::TileAt(int x, int z) const {
    const auto found = tiles.find({x, z});
    // A place with no entry gives a default tile, for which IsFloor is false.
    return found == tiles.end() ? GridTile{} : found->second;
}

GridTile GridModel::TileUnder(Vec3 point) const {
    // Rounds down rather than towards zero: with tiles 3 wide, x = -1 lies in tile -1, not in tile
    // 0.
    const GridVector tile(glm::floor(point / config.cellSize));
    return TileAt(tile.x, tile.z);
}

bool GridModel::HasDoorBetween(int cellA, int cellB) const {
    return std::ranges::any_of(doors, [&](const GridDoor& d) { return SamePair(cellA, cellB, d.room, d.corridor); });
}

bool GridModel::HasStairBetween(int cellA, int cellB) const {
    return std::ranges::any_of(stairs, [&](const GridStair& s) { return SamePair(cellA, cellB, s.lower, s.upper); });
}

std::optional<std::pair<const GridCell*, const GridCell*>> GridModel::FurthestRooms() const {
    const auto walk = WalkingDistances(cells);
    std::optional<std::pair<const GridCell*, const GridCell*>> furthest;
    float longest = 0;
    for (std::size_t a = 0; a < cells.size(); ++a) {
        for (std::size_t b = a + 1; b < cells.size(); ++b) {
            if (cells[a].kind != CellKind::Room || cells[b].kind != CellKind::Room) continue;
            // Corridors count along the way but not as ends. Only a strictly longer walk replaces
            // the pair, so a tie keeps the one found first.
            if (walk[a][b] == kUnreachable || walk[a][b] <= longest) continue;
            longest = walk[a][b];
            furthest = {&cells[a], &cells[b]};
        }
    }
    return furthest;
}

Bounds GridModel::FloorBounds() const {
    Bounds bounds;
    for (const GridCell& cell : cells) bounds.Include(FloorOf(cell));
    return bounds;
}

Bounds GridModel::FloorOf(const GridCell& cell) const {
    const Vec3 corner = Vec3(cell.bounds.location) * config.cellSize;
    return {corner, corner + Flat(cell.bounds.size) * config.cellSize};
}

std::vector<Marker> GridModel::EmitMarkers() const {
    return EmitGridMarkers(*this);
}

int GridModel::AddCell(CellKind kind, const GridBounds& bounds) {
    const int id = static_cast<int>(cells.size()) + 1;
    cells.push_back({id, kind, bounds, {}});
    // Where areas overlap, the cell added last owns the tile.
    for (GridVector at : TilesOf(bounds)) tiles[{at.x, at.z}] = {.kind = kind, .cell = id, .height = at.y};
    return id;
}

void GridModel::Link(int cellA, int cellB) {
    // An unknown id makes at() throw. The link is stored on both cells, which keeps walking
    // distances the same both ways.
    cells.at(cellA - 1).adjacent.push_back(cellB);
    cells.at(cellB - 1).adjacent.push_back(cellA);
}

void GridModel::AddDoor(const GridDoor& door) {
    doors.push_back(door);
    for (GridVector at : TilesOf(door.tiles)) {
        // Flags both sides of the opening: a door tile at (3, 2) that leads out along +X marks (3,
        // 2) and (4, 2).
        tiles[{at.x, at.z}].containsDoor = true;
        tiles[{at.x + door.outward.x, at.z + door.outward.z}].containsDoor = true;
    }
}

void GridModel::AddStair(const GridStair& stair) {
    stairs.push_back(stair);
    for (GridVector at : TilesOf(stair.tiles)) tiles[{at.x, at.z}].containsStair = true;
}

}  // namespace ember
