/*
 * Takes the two rooms furthest apart, moves the hero to the first and remembers the second for the
 * dungeon keeper and the guardian. SpawnHero belongs before SpawnDK and SpawnGuardian, which both
 * read endPosition, and SpawnDK before ShowDK, which needs DKEnemy.
 */
#include "enemies/hero_and_dk_spawn.h"

#include "enemies/enemy_base.h"
#include "enemies/surroundings.h"
#include "hero/hero.h"
#include "platform/core/draw.h"
#include "platform/dungeon/dungeon.h"
#include "platform/dungeon/grid_model.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// A keeper that stands behind a brazier, a column or a tall wall still hits the hero, so while it lives it glows
// through whatever stands before it, in a colour of its own beside the hero's.
class KeeperSeenThroughWalls : public Component {
protected:
    void OnLateUpdate() override {
        const Ref<EnemyBase> keeper = GetEntity().Get<EnemyBase>();
        const bool alive = keeper && !keeper->IsDead();
        // Renewed every frame, so renderers added later are covered too, and the first pass after
        // the keeper's death takes the glow away.
        for (const Ref<MeshRenderer>& renderer : GetEntity().GetAllInChildren<MeshRenderer>()) {
            renderer->material.seenThroughWalls = alive;
            renderer->material.silhouette = HeroAndDKSpawn::kKeeperGlow;
            renderer->material.foe = true;
        }
    }
};

}  // namespace

void HeroAndDKSpawn::SpawnHero(const Dungeon& dungeon, const DungeonModel& model) {
    // Throws std::bad_cast for a model that is not a grid.
    const auto& grid = dynamic_cast<const GridModel&>(model);
    const auto rooms = grid.FurthestRooms();
    // Without a pair of rooms the hero stays put and both positions keep their old values.
    if (!rooms) return;
    // Comes before the two calls below, because both scale their cell by it.
    worldScale = dungeon.config.worldScale;
    SetStartingCell(grid, *rooms->first);
    SetEndingCell(grid, *rooms->second);
}

void HeroAndDKSpawn::SetStartingCell(const GridModel& model, const GridCell& cell) {
    TeleportPlayerTo(cell.Centre() * model.CellSize() * worldScale);
}

void HeroAndDKSpawn::SetEndingCell(const GridModel& model, const GridCell& cell) {
    endPosition = cell.Centre() * model.CellSize() * worldScale;
}

void HeroAndDKSpawn::TeleportPlayerTo(Vec3 position) {
    startPosition = position;
    // startPosition is stored even when there is no hero, and without the lift of 0.1.
    if (const Ref<Hero> hero = Hero::Instance()) hero->GetEntity().SetPosition(position + kUp * 0.1f);
}

void HeroAndDKSpawn::SpawnDK() {
    DKEnemy = CreateEnemy(EnemyTemplate(DrawFrom(DKNameList)), endPosition).SetActive(false).Get<EnemyBase>();
    DKEnemy->GetEntity().Add<KeeperSeenThroughWalls>();
}

void HeroAndDKSpawn::ShowDK() {
    DKEnemy->GetEntity().SetActive(true);
}

void HeroAndDKSpawn::SpawnGuardian() {
    Instantiate(LoadTemplate("Dungeons/GuadiansAngel"), endPosition, Euler(0, 180, 0), LevelNode("DungeonItems"))
        .SetName("Guadians");
}

void HeroAndDKSpawn::DestroyAll() {
    // Only the reference is dropped here; Destroy is called on GoalObject alone.
    DKEnemy = nullptr;
    if (GoalObject) GoalObject->Destroy();
}

}  // namespace ember
