/*
 * Grows a grid of rooms and corridors from a seed. Run places a first room at the origin, grows
 * the main way from it, closes loops between rooms that face each other, and adds side rooms last.
 * GrowFrom and CloseLoop both work out a passage, check that its tiles are free and hand it to
 * Connect, which adds the corridor, doors and stair to the model. Passages run from the room lower
 * along the axis to the higher one, and all choices draw on one random stream, so the order of
 * rolls shapes the result.
 */
#include "platform/dungeon/grid_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/dungeon/random_stream.h"

namespace ember {
namespace {

// Bounds the search, as an attempt fails when its tiles are taken: ten rooms get at most 400
// tries, and the layout may end with fewer.
constexpr int kAttemptsPerRoom = 40;
// Empty tiles kept between rooms, so that one room's tall wall never hides the floor of the next.
constexpr int kRoomGap = 2;
// Wall tiles kept between a door and the room's corner.
constexpr int kDoorMargin = 1;
// Indices into a grid vector; 1, the height, is not a direction to build in.
constexpr int kX = 0;
constexpr int kZ = 2;

int Across(int axis) {
    return axis == kX ? kZ : kX;
}

// The first tile past the area: location 3 and size 4 give 7.
int End(const GridBounds& area, int axis) {
    return area.location[axis] + area.size[axis];
}

// Grows at both ends: location 3 and size 4, grown by 2, become 1 and 8.
GridBounds Grown(GridBounds area, int axis, int tiles) {
    area.location[axis] -= tiles;
    area.size[axis] += 2 * tiles;
    return area;
}

// One line of tiles out of an area, at `position` along `axis`.
GridBounds Slice(GridBounds area, int axis, int position) {
    area.location[axis] = position;
    area.size[axis] = 1;
    return area;
}

class GridLayout {
public:
    GridLayout(const GridConfig& config, std::uint32_t seed) : config(config), random(seed), model(config) {}

    // Moves the model out, so it can be called only on a temporary layout, and once.
    GridModel Run() && {
        const int wanted = random.Between(config.minRooms, config.maxRooms);
        rooms.push_back(model.AddCell(CellKind::Room, {{0, 0, 0}, RoomSize()}));
        GrowTo(wanted - config.sideRooms, Growth::Way);
        // CloseLoop accepts a pair only when the second room lies beyond the first, hence both
        // orders. A room paired with itself has a negative gap and drops out.
        for (int first : rooms) {
            for (int second : rooms) {
                for (int axis : {kX, kZ}) CloseLoop(first, second, axis);
            }
        }
        // Coming after the loops keeps side rooms dead ends. They need a room with two ways out,
        // which a main way of fewer than three rooms does not have.
        GrowTo(wanted, Growth::SideRooms);
        return std::move(model);
    }

private:
    enum class Growth { Way, SideRooms };

    int Width() const { return 1 + config.corridorPadding; }
    GridBounds Area(int cell) const { return model.Cell(cell)->bounds; }

    GridVector RoomSize() {
        const int x = random.Between(config.minRoomSize, config.maxRoomSize);
        const int z = random.Between(config.minRoomSize, config.maxRoomSize);
        return {x, 1, z};
    }

    // Ignores height, so rooms on different levels cannot overlap either.
    bool IsEmpty(const GridBounds& area) const {
        return std::ranges::none_of(TilesOf(area), [&](GridVector at) { return model.TileAt(at.x, at.z).IsFloor(); });
    }

    // Where a door may begin along a wall, counted from the corner.
    int DoorOffset(int wallLength) { return random.Between(kDoorMargin, wallLength - Width() - kDoorMargin); }

    // The strip between two rooms, of which `first` lies lower along `axis`.
    GridBounds Passage(const GridBounds& first, const GridBounds& second, int axis, int lane) const {
        // Lies on the lower of the two floors; a stair at its far end makes up the difference.
        // Between a room ending at 5 and one starting at 8 it covers tiles 5 to 7.
        GridBounds passage{{0, std::min(first.location.y, second.location.y), 0}, {1, 1, 1}};
        passage.location[axis] = End(first, axis);
        passage.size[axis] = second.location[axis] - End(first, axis);
        passage.location[Across(axis)] = lane;
        passage.size[Across(axis)] = Width();
        return passage;
    }

    // The way grows from its newest room, or by `branchChance` from any; a side room only from a room with two ways out
    // or more, never from a dead end.
    void GrowTo(int count, Growth growth) {
        // `count` is the total, including rooms that already stand.
        for (int attempt = 0; attempt < count * kAttemptsPerRoom && std::ssize(rooms) < count; ++attempt) {
            const int last = static_cast<int>(rooms.size()) - 1;
            if (growth == Growth::Way) {
                GrowFrom(rooms[random.Chance(config.branchChance) ? random.Between(0, last) : last]);
            } else if (const int parent = rooms[random.Between(0, last)]; model.Cell(parent)->adjacent.size() > 1) {
                GrowFrom(parent);
            }
        }
    }

    void GrowFrom(int parent) {
        const GridBounds from = Area(parent);
        const int axis = random.Chance(0.5f) ? kX : kZ;
        const int side = Across(axis);
        // The roll comes first so that it is taken whatever the settings say, and later rolls do
        // not shift.
        const bool forward =
            random.Chance(0.5f) || config.forwardAlways || (config.forwardFromFirst && parent == rooms.front());
        const int length = random.Between(config.minCorridorLength, config.maxCorridorLength);
        const int lane = from.location[side] + DoorOffset(from.size[side]);

        GridBounds room{from.location, RoomSize()};
        // From a room at 0 of size 5, a length of 3 puts the next room at 8 going forward; going
        // back, a room of size 4 starts at -7 and leaves tiles -3 to -1 free.
        room.location[axis] = forward ? End(from, axis) + length : from.location[axis] - length - room.size[axis];
        // Shifts the room so that the lane is a valid door position in its wall too: lane 4 with
        // an offset of 2 starts it at 2.
        room.location[side] = lane - DoorOffset(room.size[side]);
        // Stairs always climb away from the camera; the other way their steps would face away from the player.
        if (random.Chance(config.stairChance)) {
            // At the lowest or highest level the clamp cancels the step, and the corridor stays
            // level.
            room.location.y = std::clamp(room.location.y + (forward ? 1 : -1), 0, config.maxHeight);
        }

        const GridBounds passage = forward ? Passage(from, room, axis, lane) : Passage(room, from, axis, lane);
        // The passage is widened only sideways, because its ends touch the parent's floor. The
        // room's gap also rejects corridors shorter than two tiles. Nothing has been added yet, so
        // a failed attempt costs only its rolls.
        if (!IsEmpty(Grown(Grown(room, kX, kRoomGap), kZ, kRoomGap)) || !IsEmpty(Grown(passage, side, 1))) return;
        const int added = model.AddCell(CellKind::Room, room);
        rooms.push_back(added);
        Connect(forward ? parent : added, forward ? added : parent, axis, passage);
    }

    void CloseLoop(int first, int second, int axis) {
        const GridBounds a = Area(first);
        const GridBounds b = Area(second);
        const int side = Across(axis);
        const int gap = b.location[axis] - End(a, axis);
        const int climb = b.location.y - a.location.y;
        // The range of lanes that fits both walls: for rooms covering 0 to 5 and 2 to 7 and a
        // width of 2, only lane 3 remains, taking tiles 3 and 4.
        const int lowestLane = std::max(a.location[side], b.location[side]) + kDoorMargin;
        const int highestLane = std::min(End(a, side), End(b, side)) - Width() - kDoorMargin;
        // The second room may be level or one step higher, since Connect puts a stair only at its
        // end.
        if (gap < kRoomGap || gap > 2 * config.maxCorridorLength || climb < 0 || climb > 1) return;
        // The chance is rolled last, so unsuitable pairs use up no roll.
        if (lowestLane > highestLane || AreNeighbours(first, second) || !random.Chance(config.loopChance)) return;

        const GridBounds passage = Passage(a, b, axis, random.Between(lowestLane, highestLane));
        if (IsEmpty(Grown(passage, side, 1))) Connect(first, second, axis, passage);
    }

    // Rooms are linked through corridors, not directly, so this looks for a corridor of the first
    // with a door to the second.
    bool AreNeighbours(int first, int second) const {
        return std::ranges::any_of(model.Cell(first)->adjacent,
                                   [&](int corridor) { return model.HasDoorBetween(corridor, second); });
    }

    void Connect(int first, int second, int axis, const GridBounds& passage) {
        const int side = Across(axis);
        // The first lane is the corridor itself; each further lane becomes a padding cell linked
        // to it. A width of 3 gives one corridor and two paddings.
        const int corridor = model.AddCell(CellKind::Corridor, Slice(passage, side, passage.location[side]));
        for (int lane = passage.location[side] + 1; lane < End(passage, side); ++lane) {
            model.Link(corridor, model.AddCell(CellKind::CorridorPadding, Slice(passage, side, lane)));
        }

        GridVector along{0};
        along[axis] = 1;
        // Door tiles lie inside the rooms: the first room's last row and the second's first row.
        // Each direction points from its room into the corridor.
        AddDoor(first, corridor, Slice(passage, axis, passage.location[axis] - 1), along);
        AddDoor(second, corridor, Slice(passage, axis, End(passage, axis)), -along);
        // Both callers make sure that the first room is never the higher one, so the stair always
        // climbs along the axis, on the passage's last tiles.
        if (Area(second).location.y > passage.location.y) {
            model.AddStair({corridor, second, Slice(passage, axis, End(passage, axis) - 1), along});
        }
    }

    void AddDoor(int room, int corridor, GridBounds tiles, GridVector outward) {
        // The tiles were cut from the passage, which may lie a level below this room.
        tiles.location.y = Area(room).location.y;
        model.Link(room, corridor);
        model.AddDoor({room, corridor, tiles, outward});
    }

    // Held by reference, so the config must outlive the layout.
    const GridConfig& config;
    RandomStream random;
    GridModel model;
    std::vector<int> rooms;
};

}  // namespace

GridModel LayOutGrid(const GridConfig& config, std::uint32_t seed) {
    return GridLayout(config, seed).Run();
}

}  // namespace ember
