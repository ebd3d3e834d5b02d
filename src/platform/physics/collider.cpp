/*
 * Describes the collider shapes and builds their Bullet counterparts. Each kind gives its scaled
 * bounds around its own centre, and the box, sphere and capsule derive their Bullet shape from
 * those same bounds, so the two cannot drift apart. Setters act only on a real change and, while
 * the collider is switched on, have the physics system file it again.
 */
#include "platform/physics/collider.h"

#include "platform/physics/body.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// Bullet cannot work with a shape of no size.
constexpr float kSmallestExtent = 0.005f;

Bounds Around(Vec3 halfSize) {
    // A flat box of 10 by 0 by 10 gets half sizes of 5, 0.005 and 5.
    const Vec3 half = glm::max(halfSize, Vec3(kSmallestExtent));
    return {-half, half};
}

}  // namespace

Collider::Collider(Vec3 center) : center(center) {}
Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value && state) Global<PhysicsSystem>().Refile(*state);
    return *this;
}

Ref<Body> Collider::AttachedBody() const {
    return GetEntity().GetInParents<Body>();
}

Bounds Collider::WorldBounds() const {
    const Entity& owner = GetEntity();
    // The scale is already in the bounds and in the centre's world position, so the matrix must
    // not apply it again. A mirrored scale is made positive, or its negative half sizes would
    // collapse to the smallest extent.
    return ScaledBounds(glm::abs(owner.WorldScale()))
        .Transformed(ComposeMatrix(owner.ToWorld(center), owner.Rotation(), kOne));
}

void Collider::OnEnable() {
    Global<PhysicsSystem>().Add(*this);
}
void Collider::OnDisable() {
    Global<PhysicsSystem>().Remove(*this);
}

void Collider::OnLayerChanged() {
    state->relayered = true;
    Global<PhysicsSystem>().Refile(*state);
}

void Collider::ShapeChanged() {
    if (!state) return;
    state->needsShape = true;
    Global<PhysicsSystem>().Refile(*state);
}

void BoxCollider::SetSize(Vec3 value) {
    if (std::exchange(size, value) != value) ShapeChanged();
}

Bounds BoxCollider::ScaledBounds(Vec3 scale) const {
    return Around(size * scale * 0.5f);
}

void BoxCollider::MakeShape(ColliderState& into, Vec3 scale) const {
    // The bounds are symmetric, so their maximum is the half size that Bullet expects.
    into.shape = std::make_unique<btBoxShape>(ToBullet(ScaledBounds(scale).max));
}

void SphereCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) ShapeChanged();
}

Bounds SphereCollider::ScaledBounds(Vec3 scale) const {
    // A radius of 0.5 at a scale of 1, 2, 1 becomes 1 on every axis.
    return Around(Vec3(radius * std::max({scale.x, scale.y, scale.z})));
}

void SphereCollider::MakeShape(ColliderState& into, Vec3 scale) const {
    into.shape = std::make_unique<btSphereShape>(ScaledBounds(scale).max.x);
}

void CapsuleCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    if (std::exchange(height, value) != value) ShapeChanged();
}

Bounds CapsuleCollider::ScaledBounds(Vec3 scale) const {
    const float wide = radius * std::max(scale.x, scale.z);
    // A capsule cannot be shorter than it is wide: a radius of 0.5 with a height of 0.8 becomes a
    // sphere.
    return Around({wide, std::max(height * scale.y / 2, wide), wide});
}

void CapsuleCollider::MakeShape(ColliderState& into, Vec3 scale) const {
    const Vec3 half = ScaledBounds(scale).max;
    // Bullet wants the length of the straight part without the caps: a radius of 0.5 and a height
    // of 2 leave 1.
    into.shape = std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
}

Bounds MeshCollider::ScaledBounds(Vec3 scale) const {
    Bounds bounds;
    for (const Vec3& vertex : vertices) bounds.Include(vertex * scale);
    return bounds;
}

void MeshCollider::MakeShape(ColliderState& into, Vec3 scale) const {
    // The old shape points into the old triangles, so it has to go before they are replaced.
    into.shape.reset();
    into.triangles = std::make_unique<btTriangleMesh>();
    // The scale is baked into the corners. An index outside the vertices throws.
    const auto corner = [&](size_t at) { return ToBullet(vertices.at(indices[at]) * scale); };
    // Leftover indices are ignored: seven of them make two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        into.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    // Bullet builds its tree in the constructor below and needs at least one triangle, so an empty
    // mesh gets one of no size.
    if (indices.size() < 3) into.triangles->addTriangle({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    into.shape = std::make_unique<btBvhTriangleMeshShape>(into.triangles.get(), true);
}

}  // namespace ember
