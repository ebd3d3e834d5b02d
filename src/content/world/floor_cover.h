#pragma once

#include "platform/dungeon/dungeon.h"
#include "platform/scene/ref.h"

namespace ember {

class GroundCover;

// Lets each picture of a floor leave out what its tiles hide from the camera: the depths below them and the rock
// under their edges.
class FloorCover : public BuildListener {
public:
    // The cover's squares are this share of a tile's side.
    static constexpr int kSquaresPerTile = 2;

    void OnPostDungeonBuild(Dungeon& dungeon, const DungeonModel& model) override;
    void OnDungeonDestroyed(Dungeon& dungeon) override;

private:
    Ref<Entity> holder;
};

// The same for an arena's round floor of `radius`, which stands at the origin of `items`.
void CoverArena(Entity& items, float radius);

}  // namespace ember
