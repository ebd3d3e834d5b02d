/*
 * Turns a grid model into a list of markers. A pass over the cells emits what belongs to tiles,
 * edges and room corners, and notes the points where rim edges end. Posts are emitted only after
 * that pass, because a point is known to be a corner or part of a straight line once all its edges
 * are in. Stairs, doors and the centre follow. Places are worked out in tiles, and Emit alone
 * scales them.
 */
#include "platform/dungeon/marker.h"

#include <algorithm>
#include <map>
#include <set>

namespace ember {
namespace {

constexpr int kPillarRoomSize = 5;
constexpr Vec3 kTileMiddle{0.5f, 0, 0.5f};

// A quarter turn that takes a marker's X axis to its Z axis.
GridVector Turned(GridVector direction) {
    // (1, 0, 0) becomes (0, 0, 1), and that becomes (-1, 0, 0).
    return {-direction.z, 0, direction.x};
}

bool LeadsAway(GridVector direction) {
    // Holds for the four grid directions only, where the sum is either 1 or -1.
    return direction.x + direction.z > 0;
}

class GridMarkers {
public:
    explicit GridMarkers(const GridModel& model) : model(model) {}

    // Can be called only on a temporary, since it moves the list out and leaves the collected
    // state used up.
    std::vector<Marker> Run() && {
        for (const GridCell& cell : model.Cells()) {
            for (GridVector tile : TilesOf(cell.bounds)) EmitTile(cell, tile);
            if (cell.kind == CellKind::Room) EmitRoomCorners(cell);
        }
        for (const auto& [place, post] : posts) EmitPost(place, post);
        for (const GridStair& stair : model.Stairs()) {
            for (GridVector tile : TilesOf(stair.tiles)) {
                Emit("Stair", Vec3(tile) + kTileMiddle, stair.upward, tile, stair.lower);
            }
        }
        for (const GridDoor& door : model.Doors()) {
            // For an opening at (3, 0, 2) of size (1, 1, 2) facing +X, the middle is (3.5, 0, 3);
            // half a tile outward puts the door on the shared edge at (4, 0, 3).
            const Vec3 middle = Vec3(door.tiles.location) + Vec3(door.tiles.size) * kTileMiddle;
            Emit("Door", middle + Vec3(door.outward) * 0.5f, door.outward, door.tiles.location, door.room);
        }
        // Divided by the tile size because Emit multiplies by it again.
        Emit("Centre", Flat(model.FloorBounds().Center()) / model.CellSize(), kGridDirections[0], {}, 0);
        return std::move(markers);
    }

private:
    // A grid point at which rim edges meet.
    struct Post {
        const GridCell* cell;
        GridVector tile;
        GridVector outward;
        bool turns = false;
    };

    void Emit(const char* name, Vec3 gridPoint, GridVector xAxis, GridVector tile, int cell) {
        // The columns are the X axis, up, the Z axis and the position.
        const Mat4 transform{Vec4(xAxis, 0), Vec4(0, 1, 0, 0), Vec4(Turned(xAxis), 0),
                             Vec4(gridPoint * model.CellSize(), 1)};
        markers.push_back({name, transform, tile, cell});
    }

    bool IsFloor(GridVector tile) const { return model.TileAt(tile.x, tile.z).IsFloor(); }

    void EmitTile(const GridCell& cell, GridVector tile) {
        const Vec3 middle = Vec3(tile) + kTileMiddle;
        if (!model.TileAt(tile.x, tile.z).containsStair) Emit("Ground", middle, kGridDirections[0], tile, cell.id);
        for (GridVector outward : kGridDirections) {
            // Only an empty neighbour makes a rim, so no wall or fence stands where two cells
            // touch.
            if (IsFloor(tile + outward)) continue;
            const Vec3 edge = middle + Vec3(outward) * 0.5f;
            const bool inCorner = !IsFloor(tile + Turned(outward)) || !IsFloor(tile - Turned(outward));
            Emit(cell.kind != CellKind::Room ? "Fence" : inCorner ? "WallEnd" : "Wall", edge, outward, tile, cell.id);
            // Tile (2, 0, 3) facing +X has its edge at (3, 0, 3.5) and its ends at (3, 0, 3) and
            // (3, 0, 4). The next edge along the rim reaches the same points, which is how posts
            // are shared.
            for (float end : {-0.5f, 0.5f}) NotePost(edge + Vec3(Turned(outward)) * end, {&cell, tile, outward});
            EmitOutside(tile + outward, outward, cell);
            // One diagonal is enough: at an outer corner, the tile's other edge covers the
            // diagonal on its own turned side.
            EmitOutside(tile + outward + Turned(outward), outward, cell);
        }
    }

    void EmitOutside(GridVector tile, GridVector outward, const GridCell& cell) {
        // The set keeps each empty tile to one marker, with the cell that reached it first. Floor
        // tiles are turned away before they enter the set.
        if (IsFloor(tile) || !outside.insert({tile.x, tile.z}).second) return;
        // A tile with floor behind it, up to two tiles on along +X and +Z, stands in the camera's way: whichever floor
        // it was found from, its marker faces the camera.
        const auto behind = TilesOf({tile, {3, 1, 3}});
        if (LeadsAway(outward) && std::ranges::any_of(behind, [&](GridVector at) { return IsFloor(at); })) {
            outward = -outward;
        }
        Emit("Outside", Vec3(tile) + kTileMiddle, outward, tile, cell.id);
    }

    void NotePost(Vec3 point, const Post& edge) {
        // Edge ends lie on whole grid points, so the casts lose nothing.
        const auto [found, added] = posts.try_emplace({static_cast<int>(point.x), static_cast<int>(point.z)}, edge);
        Post& post = found->second;
        // A second edge with the same direction continues the line. One with another direction
        // makes a corner, which prefers a direction away from the camera and takes the higher
        // floor.
        if (added || post.outward == edge.outward) return;
        post.turns = true;
        if (LeadsAway(edge.outward)) post.outward = edge.outward;
        if (edge.tile.y > post.tile.y) post.tile = edge.tile;
    }

    void EmitPost(std::pair<int, int> place, const Post& post) {
        // The cell is that of the first edge noted, and cells come in id order. Where a wall runs
        // on into a fence, the lower id therefore picks the name.
        const char* inLine = post.cell->kind == CellKind::Room ? "WallSeparator" : "FenceSeparator";
        const GridVector point{place.first, post.tile.y, place.second};
        Emit(post.turns ? "Corner" : inLine, point, post.outward, point, post.cell->id);
    }

    void EmitRoomCorners(const GridCell& room) {
        const Vec3 half = Vec3(room.bounds.size) * kTileMiddle;
        const bool large = room.bounds.size.x >= kPillarRoomSize && room.bounds.size.z >= kPillarRoomSize;
        for (GridVector xAxis : kGridDirections) {
            // The four axes give the four diagonals, +X giving (1, 0, 1). In a 5 by 5 room at the
            // origin, that nook is at (4.5, 0, 4.5) and its pillar at (4, 0, 4).
            const Vec3 diagonal(xAxis + Turned(xAxis));
            const Vec3 nook = room.Centre() + diagonal * (half - kTileMiddle);
            const GridVector tile(glm::floor(nook));
            Emit("Nook", nook, xAxis, tile, room.id);
            if (large) Emit("Pillar", nook - diagonal * 0.5f, xAxis, tile, room.id);
        }
    }

    const GridModel& model;
    std::vector<Marker> markers;
    // Sorted by place, so posts come out in the same order on each run.
    std::map<std::pair<int, int>, Post> posts;
    std::set<std::pair<int, int>> outside;
};

}  // namespace

std::vector<Marker> EmitGridMarkers(const GridModel& model) {
    return GridMarkers(model).Run();
}

}  // namespace ember
