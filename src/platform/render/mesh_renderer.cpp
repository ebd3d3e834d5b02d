#include "platform/render/mesh_renderer.h"

#include <optional>
#include <span>

#include "platform/render/draw_list.h"
#include "platform/render/frustum.h"
#include "platform/render/ground_cover.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// How far a pose may reach beyond the rest pose, as a share of its longest side.
constexpr float kPoseReach = 0.5f;
// Pixels per metre at what is drawn below which it turns coarse, and above which it turns back. In a picture 720 pixels
// high a metre spans about 30 to 85 of them from the far edge to the near one, a flier's a little more, so there every
// monster stays coarse and none changes in play. The gap keeps one that walks about a threshold from flickering.
constexpr float kCoarseBelow = 80;
constexpr float kFullAbove = 100;

// The picture's pixels that a metre across the line of sight spans at `place`; all of them at or behind the eye.
float PixelsPerMetre(const DrawList& list, Vec3 place) {
    const Vec4 centre = list.eye.viewProjection * Vec4(place, 1);
    const Vec4 above = list.eye.viewProjection * Vec4(place + list.eye.up, 1);
    if (centre.w <= 0 || above.w <= 0) return list.coarseHeight;
    return std::abs(above.y / above.w - centre.y / centre.w) / 2 * list.coarseHeight;
}

// Where the posed mesh lies in the world, or nothing when its bones do not tell.
std::optional<Bounds> PosedBounds(const Mesh& mesh, std::span<const Mat4> bones, const Mat4& world) {
    const std::vector<Bounds>& boxes = mesh.BoneBounds();
    if (boxes.empty() || boxes.size() > bones.size()) return std::nullopt;
    Bounds posed;
    for (std::size_t bone = 0; bone < boxes.size(); ++bone) {
        if (boxes[bone].IsEmpty()) continue;
        const Bounds box = boxes[bone].Transformed(bones[bone]);
        posed.Include(box.min);
        posed.Include(box.max);
    }
    return posed.Transformed(world);
}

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
    if (material.BurntAway()) return;
    MeshDraw draw{Shown(list), &material, GetEntity().WorldMatrix(), WorldBounds(), {}};
    if (cover && !cover->Trim(draw, list)) return;
    list.meshes.push_back(std::move(draw));
}

Bounds SkinnedRenderer::WorldBounds() const {
    const Bounds rest = MeshRenderer::WorldBounds();
    if (rest.IsEmpty()) return rest;
    const Vec3 size = rest.Size();
    const Vec3 margin(kPoseReach * std::max({size.x, size.y, size.z}));
    return {rest.min - margin, rest.max + margin};
}

void SkinnedRenderer::Submit(DrawList& list) {
    if (material.BurntAway()) return;
    if (pose) pose(bones);
    const Mesh* shown = Shown(list);
    // The rest pose's box with room for any pose lets the posing be skipped for what is far out of the picture; the
    // pose's own box leaves out a body that lies wholly outside it, of which a crowd has a few at every edge.
    const Mat4 world = GetEntity().WorldMatrix();
    const Mesh* const shownInCrowd = !coarse || shown == coarse.get() ? crowd.get() : nullptr;
    const Frustum frustum(list.eye.viewProjection);
    const auto outside = [&](const Mesh* drawn) {
        if (!drawn) return true;
        const std::optional<Bounds> posed = PosedBounds(*drawn, bones, world);
        return posed && !frustum.Touches(*posed);
    };
    // Most of a crowd stands well inside, and needs no box of its pose.
    if (!frustum.Holds(WorldBounds()) && outside(shown) && outside(shownInCrowd)) return;
    MeshDraw& draw = list.meshes.emplace_back(MeshDraw{shown, &material, world, MeshRenderer::WorldBounds(), bones});
    draw.crowd = shownInCrowd;
}

const Mesh* MeshRenderer::Shown(const DrawList& list) {
    if (!coarse || list.coarseHeight <= 0) return mesh.get();
    const float pixels = PixelsPerMetre(list, MeshRenderer::WorldBounds().Center());
    showsCoarse = pixels < (showsCoarse ? kFullAbove : kCoarseBelow);
    return showsCoarse ? coarse.get() : mesh.get();
}

}  // namespace ember
