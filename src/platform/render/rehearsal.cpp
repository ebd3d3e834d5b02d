#include "platform/render/rehearsal.h"

#include <set>

#include "platform/core/assets.h"
#include "platform/physics/body.h"
#include "platform/render/ground_cover.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

// Everything is drawn into one point, which covers no pixel.
const Mat4 kCollapsed = ComposeMatrix(kZero, kNoRotation, kZero);
const std::vector<Mat4> kBones(SkinnedRenderer::kMaxBones, Mat4(1));

void AddEffects(DrawList& list) {
    for (const std::string& name : ListAssets("textures"))
        list.Batch(EffectStage::Glow, Texture::Load(name).get()).AddQuad(kZero, kZero, kZero, 0, {});
    // Both programs: the plain one, and the one that gives way to the body kept in sight.
    for (const EffectStage stage : {EffectStage::Solid, EffectStage::Glow})
        for (const bool givesWay : {false, true})
            list.Batch(stage, nullptr, givesWay).AddQuad(kZero, kZero, kZero, 0, {});
    list.sight = Sight{.depth = 1};
}

}  // namespace

void Rehearsal::Ask(std::vector<Look> characterLooks) {
    Global<Rehearsal>().asked = true;
    Global<Rehearsal>().looks = std::move(characterLooks);
}

std::vector<DrawList> Rehearsal::TakeLists() {
    materials.clear();
    if (!std::exchange(asked, false)) return {};
    DrawList unlit;
    unlit.eye = {kUp, kRight, kUp, kForward, Mat4(1)};
    AddMeshes(unlit);
    DrawList lit = unlit;
    lit.lights.push_back({kZero, 1, kOne, kOne});
    AddEffects(unlit);
    return {unlit, lit};
}

void Rehearsal::AddMeshes(DrawList& list) {
    std::set<std::pair<const Mesh*, Shader>> seen;
    for (const Ref<MeshRenderer>& renderer : FindComponents<MeshRenderer>(true)) {
        // Tiles that were merged into the level keep a renderer that is never switched on again.
        if (!renderer->mesh || !renderer->IsEnabled()) continue;
        const Ref<SkinnedRenderer> character = renderer.As<SkinnedRenderer>();
        // What is small is drawn coarse, and a character coarser still in a crowd, so all of its meshes are
        // rehearsed.
        std::vector<const Mesh*> meshes{renderer->mesh.get(), renderer->coarse.get(),
                                        character ? character->crowd.get() : nullptr};
        for (const MeshPtr& other : renderer->mayShow) meshes.push_back(other.get());
        for (const Mesh* mesh : meshes) {
            if (!mesh || !seen.emplace(mesh, renderer->material.shader).second) continue;
            const auto add = [&]() -> Material& {
                Material& material = materials.emplace_back(renderer->material);
                list.meshes.push_back(
                    {mesh, &material, kCollapsed, {kZero, kZero}, character ? kBones : std::span<const Mat4>()});
                // A mesh that the depths hide in part is drawn clipped, by a program of its own.
                if (renderer->cover)
                    list.meshes.back().clip = renderer->cover->SurfaceClip(*mesh, renderer->GetEntity().WorldMatrix());
                return material;
            };
            add();
            if (character) {
                for (const Look& look : looks) look(add());
            } else if (!renderer->GetEntity().IsActive() || renderer->Sibling<Body>()) {
                Material& fading = add();
                fading.shader = Shader::Fade;
                fading.alpha = 0.5f;
            }
        }
    }
}

}  // namespace ember
