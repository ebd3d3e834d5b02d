#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_list.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// How far a pose may reach beyond the rest pose, as a share of its longest side.
constexpr float kPoseReach = 0.5f;

}  // namespace

MeshRenderer::MeshRenderer(MeshPtr mesh) : mesh(std::move(mesh)) {}

Mesh& MeshRenderer::OwnMesh() {
    if (!mesh || mesh.use_count() > 1) mesh = mesh ? std::make_shared<Mesh>(*mesh) : std::make_shared<Mesh>();
    return *mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(GetEntity().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Submit(DrawList& list) {
    list.meshes.push_back({mesh.get(), &material, GetEntity().WorldMatrix(), WorldBounds(), {}});
}

Bounds SkinnedRenderer::WorldBounds() const {
    const Bounds rest = MeshRenderer::WorldBounds();
    if (rest.IsEmpty()) return rest;
    const Vec3 size = rest.Size();
    const Vec3 margin(kPoseReach * std::max({size.x, size.y, size.z}));
    return {rest.min - margin, rest.max + margin};
}

void SkinnedRenderer::Submit(DrawList& list) {
    if (pose) pose(bones);
    list.meshes.push_back({mesh.get(), &material, GetEntity().WorldMatrix(), MeshRenderer::WorldBounds(), bones});
}

}  // namespace ember
