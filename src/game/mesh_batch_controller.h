#pragma once

#include <span>

#include "platform/render/mesh_combiner.h"
#include "platform/scene/component.h"

namespace ember {

// Merges a level's static meshes, and the minimap's, into few. What it makes becomes its children.
class MeshBatchController : public Component {
public:
    static Ref<MeshBatchController> Instance();

    void OnCreate() override;

    // Either list may have empty slots.
    void DungeonCombineMeshes(std::span<Entity* const> objects);
    void MinimapCombineMeshes(std::span<Entity* const> objects);
    void DestroyCombineObjects();

    bool destroyOriginalObjects = false;
    bool keepOriginalObjectReferences = false;
    bool combineByGrid = true;
    CombineGrid gridType = CombineGrid::Columns;
    float gridSize = 60;

private:
    CombineOptions Options(float cellSize) const;

    MeshCombiner DungeonBatcher;
    MeshCombiner MinimapBatcher;
};

}  // namespace ember
