#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace ember {

class Entity;
struct GameScene;

// The templates "Enemy/<kind>", the champion skills, the health bar, and the pooled bombs and rockets.
void RegisterEnemies();

// The floor population beside the game's controller, the parents of what it makes, and the enemies' part of the HUD.
void AddEnemiesToGameScene(GameScene& scene);

// Gives a dungeon template its monsters and bosses. `dungeonIndex` is its row in assets/enemies/casts.json.
void AddEnemySpawner(Entity& dungeon, int dungeonIndex);

// Places in an arena, all on its navigation mesh.
struct ArenaSpots {
    Vec3 start{0};
    Vec3 chest{0};
    Vec3 exit{0};
    std::vector<std::vector<Vec3>> portalGroups;  // each phase opens the portals of one group
    Color ambient;
};

// Adds the wave run to an arena scene. `arenaIndex` is its row in assets/enemies/casts.json.
void AddWaveManager(Entity& arenaRoot, int arenaIndex, const ArenaSpots& spots);

}  // namespace ember
