#pragma once

#include <functional>

#include "platform/dungeon/dungeon.h"

namespace ember {

class Terrain;

// Fits a terrain around each layout: level under the floor, in hills beyond it. Layer 0 paves the floor, layer 1 grows
// in from its edges and layer 2 covers the heights.
class Landscape : public BuildListener {
public:
    void OnPostDungeonLayoutBuild(Dungeon& dungeon, const DungeonModel& model) override;

    Ref<Terrain> terrain;
    float margin = 20;  // metres beyond the floor, to past the edge of the screen
    float hillHeight = 3;
    // From 0 to 1 at a point of the ground; roughens the hills and the borders between the layers.
    std::function<float(Vec2)> noise = [](Vec2) { return 0.5f; };
};

}  // namespace ember
