#include "platform/render/mesh_combiner.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/render/mesh_program.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// On a combined object: the renderers that it stands in for.
class CombinedSources : public Component {
public:
    std::vector<Ref<MeshRenderer>> renderers;
};

// Whether the mesh has no side longer than a small face's as it lies in the world. A merged mesh takes the longest
// side of all its sources, so one large face among them would cost all the small ones their screen edge from the
// corners and their place before the floor: in an arena a statue or the circle in the middle did so for the braziers,
// skulls and candles of three quarters of the ring, and the floor was shaded under them.
bool HasSmallFaces(const MeshRenderer& renderer) {
    const glm::mat3 turn(renderer.GetEntity().WorldMatrix());
    const float stretch = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    return renderer.mesh->LongestEdge() * stretch <= kSmallFace;
}

// Renderers with the same key can share a mesh.
auto GroupKey(const MeshRenderer& renderer, const CombineOptions& options) {
    IVec3 cell = options.byGrid ? IVec3(glm::floor(renderer.WorldBounds().Center() / options.cellSize)) : IVec3(0);
    if (options.grid == CombineGrid::Columns) cell.y = 0;
    const Material& material = renderer.material;
    return std::tuple(cell.x, cell.y, cell.z, renderer.GetEntity().Layer(), material.shader,
                      material.main.texture.get(), material.main.scale.x, material.control.texture.get(),
                      (material.color * material.tint).ToHex(), renderer.mesh->colors.empty(),
                      renderer.mesh->uvs.empty(), renderer.cover.Get(), HasSmallFaces(renderer));
}

std::vector<Ref<MeshRenderer>> StaticRenderers(std::span<Entity* const> sources) {
    std::vector<Ref<MeshRenderer>> found;
    for (const Entity* source : sources) {
        if (!source) continue;
        for (const Ref<MeshRenderer>& renderer : source->GetAllInChildren<MeshRenderer>()) {
            if (renderer->IsEnabled() && renderer->mesh && !renderer.As<SkinnedRenderer>()) found.push_back(renderer);
        }
    }
    return found;
}

}  // namespace

void MeshCombiner::Combine(std::span<Entity* const> sources, const CombineOptions& options) {
    const std::vector<Ref<MeshRenderer>> renderers = StaticRenderers(sources);
    if (renderers.empty()) return;

    Entity& parent = container ? container->AddChild("Combined") : Entity::Create("Combined");
    parents.emplace_back(parent);
    const Mat4 toParent = glm::inverse(parent.WorldMatrix());
    std::map<decltype(GroupKey(*renderers[0], options)), MeshPtr> groups;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const Entity& source = renderer->GetEntity();
        MeshPtr& mesh = groups[GroupKey(*renderer, options)];
        if (!mesh) {
            mesh = std::make_shared<Mesh>();
            auto& combined = parent.AddChild("Cell").SetLayer(source.Layer()).Add<MeshRenderer>(mesh);
            combined.material = renderer->material;
            combined.cover = renderer->cover;
        }
        mesh->Append(*renderer->mesh, toParent * source.WorldMatrix());
        renderer->SetEnabled(false);
    }

    if (options.destroySources) {
        for (Entity* source : sources) {
            if (source) source->Destroy();
        }
    } else if (options.keepSources) {
        parent.Add<CombinedSources>().renderers = renderers;
    }
}

void MeshCombiner::Remove(Entity& combined) {
    if (const Ref<CombinedSources> sources = combined.Get<CombinedSources>()) {
        for (const Ref<MeshRenderer>& renderer : sources->renderers) {
            if (renderer) renderer->SetEnabled(true);
        }
    }
    std::erase(parents, Ref<Entity>(combined));
    combined.Destroy();
}

}  // namespace ember
