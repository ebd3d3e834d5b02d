#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace ember {

class Dungeon;
class DungeonModel;
class EnemyBase;
class GridModel;
struct GridCell;

// Puts the hero and the dungeon keeper into the two rooms that lie furthest apart.
class HeroAndDKSpawn : public Component {
public:
    // The glow of the keeper where scenery hides it: a foe's red, never the hero's gold.
    static constexpr Color kKeeperGlow{0.92f, 0.32f, 0.28f, 1};

    void SpawnHero(const Dungeon& dungeon, const DungeonModel& model);
    void SetStartingCell(const GridModel& model, const GridCell& cell);
    void SetEndingCell(const GridModel& model, const GridCell& cell);
    void TeleportPlayerTo(Vec3 position);

    // The boss stays switched off until ShowDK.
    void SpawnDK();
    void ShowDK();
    void SpawnGuardian();
    void DestroyAll();
    void DestroyedDungeon() { DestroyAll(); }

    std::vector<std::string> DKNameList;
    Ref<Entity> GoalObject;
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    Ref<EnemyBase> DKEnemy;

private:
    Vec3 worldScale{1};
};

}  // namespace ember
