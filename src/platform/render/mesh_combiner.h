#pragma once

#include <span>
#include <vector>

#include "platform/scene/ref.h"

namespace ember {

class Entity;

enum class CombineGrid {
    Columns,  // cells on X and Z, of any height
    Cubes,
};

struct CombineOptions {
    // Otherwise only the sources' renderers are switched off, and their colliders and effects live on.
    bool destroySources = false;
    // Lets Remove switch the sources' renderers on again.
    bool keepSources = true;
    bool byGrid = true;
    CombineGrid grid = CombineGrid::Columns;
    float cellSize = 16;
};

// Merges static meshes into one per grid cell, layer, look, cover and size of faces (`kSmallFace`), each source a part
// of the merged mesh.
class MeshCombiner {
public:
    // Takes the enabled, unskinned mesh renderers on and below `sources` (none entries are skipped) and puts the result
    // under one new child of the container. Makes nothing when there is nothing to merge.
    void Combine(std::span<Entity* const> sources, const CombineOptions& options);
    // Destroys one result of Combine.
    void Remove(Entity& combined);
    const std::vector<Ref<Entity>>& Parents() const { return parents; }

    Ref<Entity> container;

private:
    std::vector<Ref<Entity>> parents;
};

}  // namespace ember
