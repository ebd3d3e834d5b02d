#pragma once

#include "platform/dungeon/dungeon.h"

namespace ember {

// Darkens the floor's tiles along the walls, and in broad patches that hide where its picture repeats.
class FloorShading : public BuildListener {
public:
    // The props of this name are the tiles.
    static constexpr const char* kTileName = "floor";

    void OnPostDungeonBuild(Dungeon& dungeon, const DungeonModel& model) override;
};

// How bright a floor is at a point that lies so far from the nearest wall.
float FloorShade(Vec3 point, float toWall);
// From 0 to 1 and cloudy, with features a few metres across.
float GroundNoise(Vec2 point);

}  // namespace ember
