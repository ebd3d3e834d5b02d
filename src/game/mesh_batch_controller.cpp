/*
 * Combines the level's meshes and the minimap's with two combiners that share this entity as
 * container and differ in cell size. OnCreate has to run before either combine, as it sets that
 * container.
 */
#include "game/mesh_batch_controller.h"

#include "game/gamemanager.h"
#include "platform/dungeon/dungeon.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace ember {

Ref<MeshBatchController> MeshBatchController::Instance() {
    return FindSingleton<MeshBatchController>();
}

void MeshBatchController::OnCreate() {
    DungeonBatcher.container = GetEntity();
    MinimapBatcher.container = GetEntity();
}

CombineOptions MeshBatchController::Options(float cellSize) const {
    // Filled by position: two flags swapped here would still compile.
    return {destroyOriginalObjects, keepOriginalObjectReferences, combineByGrid, gridType, cellSize};
}

void MeshBatchController::DungeonCombineMeshes(std::span<Entity* const> objects) {
    DungeonBatcher.Combine(objects, Options(gridSize));
}

void MeshBatchController::MinimapCombineMeshes(std::span<Entity* const> objects) {
    constexpr float kMinimapGridSize = 40;
    MinimapBatcher.Combine(objects, Options(kMinimapGridSize));
    // With nothing combined there is no parent, and front() on an empty list is undefined.
    if (MinimapBatcher.Parents().empty()) return;
    Entity& combined = *MinimapBatcher.Parents().front();
    for (const auto& renderer : combined.GetAllInChildren<Renderer>()) renderer->GetEntity().SetLayer("MiniMap");
    combined.SetLocalScale(Gamemanager::Instance()->dungeon->config.worldScale);
}

void MeshBatchController::DestroyCombineObjects() {
    const auto combined = GetEntity().Children();
    // Goes by child order: the first child is handed to the dungeon's combiner and the second to
    // the minimap's, so the dungeon has to be combined before the minimap.
    if (!combined.empty()) DungeonBatcher.Remove(*combined[0]);
    if (combined.size() > 1) MinimapBatcher.Remove(*combined[1]);
}

}  // namespace ember
