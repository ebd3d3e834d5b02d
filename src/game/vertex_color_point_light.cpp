/*
 * Adds a point light's diffuse share to the vertex colours of the meshes that entered its trigger.
 * OnCreate sizes the trigger and registers the lamp with the manager, and OnTriggerEnter lists
 * what comes in. Each call of go adds the light on top of the colours present, so a second call
 * brightens them again.
 */
#include "game/vertex_color_point_light.h"

#include "game/gamemanager.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"

namespace ember {

void VertexColor_PointLight::OnCreate() {
    fLimitRange = Range * 0.85f;
    Sibling<SphereCollider>()->SetRadius(fLimitRange);
    if (const auto manager = Gamemanager::Instance()) manager->pointlight.emplace_back(this);
    // Squared only after the collider has taken its plain radius. A Range of 10 gives a radius of
    // 8.5, then 100 and 72.25 to compare with squared distances.
    Range *= Range;
    fLimitRange *= fLimitRange;
}

void VertexColor_PointLight::OnTriggerEnter(Collider& other) {
    objs.emplace_back(other.GetEntity());
}

void VertexColor_PointLight::go() {
    for (const auto& object : objs) {
        if (object) Illuminate(*object);
    }
}

void VertexColor_PointLight::Illuminate(Entity& object) const {
    const auto renderer = object.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh || renderer->mesh->colors.empty()) return;
    Mesh& mesh = renderer.As<SkinnedRenderer>() ? *renderer->mesh : renderer->OwnMesh();
    // The light is turned into the object's axes but not scaled; the vertices are scaled instead,
    // which keeps distances in world units.
    const Vec3 light = glm::inverse(object.Rotation()) * (Position() - object.Position());
    const Vec3 scale = object.WorldScale();

    for (size_t i = 0; i < std::min(mesh.colors.size(), mesh.normals.size()); ++i) {
        const Vec3 toLight = light - mesh.positions[i] * scale;
        const float squared = SqrLength(toLight);
        if (squared > fLimitRange) continue;
        const float lambert = std::max(0.0f, glm::dot(mesh.normals[i], Normalized(toLight)));
        // With Range at 100, a vertex at squared distance 50 gets half the light before angle and
        // intensity count.
        mesh.colors[i] = mesh.colors[i] + lightcolor * ((1 - squared / Range) * lambert * Intensity);
    }
    mesh.Changed();
}

}  // namespace ember
