#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/dungeon/grid_model.h"

namespace ember {

// A named place that a theme may dress.
struct Marker {
    std::string name;
    Mat4 transform{1};  // in grid-scaled space
    GridVector gridPosition{};
    int cellId = 0;
};

// The markers of a grid layout. Where one has a direction, its local X axis gives it.
//
//   Ground            the middle of every floor tile that is no stair
//   Stair             the middle of a stair tile, at its foot's height; X climbs
//   Wall, Fence       the middle of a tile's edge at the rim of a room, or of a corridor; X points out
//   WallEnd           in place of Wall on a room's corner tiles, which leave their floor to the Nook
//   WallSeparator,    between two such edges in a line
//   FenceSeparator
//   Corner            where the rim turns; X points out, away from the camera if either edge does
//   Door              the middle of an opening; X points from the room into the corridor
//   Nook              the tile in a room's corner; the walls lie toward +X and +Z of the marker
//   Pillar            one tile in from each corner of a large room
//   Centre            the middle of the whole layout, at height 0
//   Outside           the middle of an empty tile beside the floor; X points away from the floor
std::vector<Marker> EmitGridMarkers(const GridModel& model);

}  // namespace ember
