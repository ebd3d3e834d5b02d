#include "platform/render/render_scene.h"

#include <algorithm>
#include <utility>

#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/kept_in_sight.h"
#include "platform/render/mesh.h"
#include "platform/render/noise.h"
#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/guard.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr float kFlickersPerSecond = 7;

bool OnLayer(std::uint32_t mask, int layer) {
    return mask >> layer & 1;
}

bool OnLayers(const Component& component, std::uint32_t mask) {
    return OnLayer(mask, component.GetEntity().Layer());
}

LightDraw Shine(const PointLight& light, float time) {
    const Vec3 position = light.Position();
    // A phase from its place keeps a row of torches from flickering in step.
    const float waver = light.flicker * Waver(time * kFlickersPerSecond + 100, ToInt(position.x + 31 * position.z));
    const Vec3 color = light.color.Rgb() * light.intensity;
    return {position, light.range, color * (1 + waver), color * (light.baked ? waver : 1 + waver)};
}

void Notify(const Ref<Entity>& entity, bool visible) {
    for (int i = 0; entity && i < entity->ComponentCount(); ++i) {
        Component& component = entity->ComponentAt(i);
        Guarded(&component, "a change of visibility",
                [&] { visible ? component.OnBecameVisible() : component.OnBecameInvisible(); });
    }
}

std::optional<Sight> SightOf(const KeptInSight& body, const Mat4& viewProjection, Vec2 pixels, Vec3 right) {
    const Vec3 feet = body.Position();
    const auto project = [&](Vec3 point) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        return std::pair(Vec2(clip) / clip.w, clip.w);
    };
    const Vec3 middle = feet + kUp * (body.height / 2);
    const auto [centre, depth] = project(middle);
    if (!(depth > 0)) return std::nullopt;
    const float aspect = pixels.x / pixels.y;
    const Vec2 side = project(middle + right * body.radius).first - centre;
    return Sight{.from = project(feet + kUp * body.radius).first,
                 .to = project(feet + kUp * (body.height - body.radius)).first,
                 .radius = glm::length(side * Vec2(aspect, 1)),
                 .aspect = aspect,
                 .depth = depth};
}

// Characters with a crowd mesh in one picture from which they are all drawn from it, and below which they are drawn
// from their coarse meshes again. In a wave arena that is every monster from the second wave on, and on a floor none.
// The gap keeps a fight near the threshold from switching back and forth.
constexpr int kCrowdFrom = 36;
constexpr int kCrowdBelow = 24;

void ThinCrowd(DrawList& list, bool& crowded) {
    const auto count = std::ranges::count_if(list.meshes, [](const MeshDraw& draw) { return draw.crowd; });
    crowded = count >= (crowded ? kCrowdBelow : kCrowdFrom);
    if (!crowded) return;
    for (MeshDraw& draw : list.meshes) {
        if (draw.crowd) draw.mesh = draw.crowd;
    }
}

}  // namespace

RenderScene::RenderScene() {
    World::Attach(Phase::Visibility, [this] { ReportVisibility(); });
}

void RenderScene::Add(Renderer& renderer) {
    renderer.slot = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
    placed.emplace_back();
}

void RenderScene::Remove(Renderer& renderer) {
    renderers[renderer.slot] = renderers.back();
    renderers[renderer.slot]->slot = renderer.slot;
    renderers.pop_back();
    placed[renderer.slot] = placed.back();
    placed.pop_back();
    renderer.slot = -1;
}

void RenderScene::Moved(Renderer& renderer) {
    placed[renderer.slot].kept = false;
}

void RenderScene::Watch(Renderer& renderer) {
    watched.emplace_back(renderer);
}

DrawList RenderScene::Collect(const Camera& camera) {
    DrawList list;
    const Mat4 view = camera.View(), pose = glm::inverse(view);
    list.eye = {pose[3], pose[0], pose[1], pose[2], camera.Projection() * view, camera.orthographic};
    list.layerMask = camera.layerMask;
    if (!camera.target) list.coarseHeight = camera.PixelSize().y;
    if (!camera.target && sight)
        list.sight = SightOf(*sight, list.eye.viewProjection, camera.PixelSize(), list.eye.right);
    list.time = Time::RealNow();
    const Frustum frustum(list.eye.viewProjection);

    for (const PointLight* light : lights) {
        const Bounds reach = Bounds::FromCenterSize(light->Position(), Vec3(2 * light->range));
        if (OnLayers(*light, camera.layerMask) && frustum.Touches(reach)) {
            list.lights.push_back(Shine(*light, list.time));
        }
    }
    const auto offer = [&](Renderer& renderer) {
        if (OnLayers(renderer, camera.layerMask) && frustum.Touches(renderer.WorldBounds())) renderer.Submit(list);
    };
    if (camera.subject) {
        // A renderer without a slot is switched off.
        for (const Ref<Renderer>& renderer : camera.subject->GetAllInChildren<Renderer>())
            if (renderer->slot >= 0) offer(*renderer);
    } else {
        SubmitPlaced(camera.layerMask, frustum, list);
    }
    if (list.coarseHeight > 0) ThinCrowd(list, crowded);
    return list;
}

void RenderScene::SubmitPlaced(std::uint32_t layerMask, const Frustum& frustum, DrawList& list) {
    if (std::exchange(reshapes, Mesh::Reshapes()) != reshapes) {
        for (Placed& place : placed) place.kept = false;
    }
    // By index, since drawing code may switch renderers on or off.
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        Placed& place = placed[i];
        if (!place.kept) {
            Renderer& renderer = *renderers[i];
            place.layer = renderer.GetEntity().Layer();
            // What this camera does not see is measured only for a camera that does.
            if (!OnLayer(layerMask, place.layer)) continue;
            place.box = renderer.WorldBounds();
            // Until the entity moves; a renderer whose box changes by itself is measured every time.
            if (renderer.BoundsFollowPose()) {
                renderer.GetEntity().WatchPose();
                place.kept = true;
            }
        }
        if (OnLayer(layerMask, place.layer) && frustum.Touches(place.box)) renderers[i]->Submit(list);
    }
}

void RenderScene::ReportVisibility() {
    std::erase_if(watched, [](const Ref<Renderer>& renderer) { return !renderer; });
    // By index, since a hook may add renderers.
    for (std::size_t i = 0; i < watched.size(); ++i) {
        Renderer* renderer = watched[i].Get();
        if (!renderer || renderer->IsVisible() == renderer->wasVisible) continue;
        renderer->wasVisible = !renderer->wasVisible;
        if (renderer->GetEntity().IsActive()) Notify(renderer->GetEntity(), renderer->wasVisible);
    }
}

}  // namespace ember
