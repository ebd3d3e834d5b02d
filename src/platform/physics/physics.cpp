/*
 * Turns the public physics calls into work for the one global PhysicsSystem, and turns away
 * senseless input before it gets there. Queries reach the colliders through Index(), which first
 * files any that are still waiting.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_system.h"
#include "platform/scene/world.h"

namespace ember::Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    constexpr float kLongestRay = 2000;
    // The cap also keeps an infinite length from producing an endless ray.
    const Vec3 reach = Normalized(direction) * std::min(length, kLongestRay);
    // Written as a negation so that a NaN length fails too.
    if (!(length > 0) || reach == kZero) return std::nullopt;
    return Global<PhysicsSystem>().Index().Raycast(origin, origin + reach, mask);
}

int ColliderCount() {
    return static_cast<int>(Global<PhysicsSystem>().ColliderCount());
}

int BodyCount() {
    return static_cast<int>(Global<PhysicsSystem>().BodyCount());
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask) {
    const Vec3 reach = Normalized(direction) * length;
    if (!(length > 0) || reach == kZero || !(radius > 0)) return std::nullopt;
    return Global<PhysicsSystem>().Index().SphereCast(origin, origin + reach, radius, mask);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    SphereCollider sphere(radius);
    // The probe is never added to the system. Serial 0 belongs to no real collider, since Add
    // counts from 1.
    ColliderState probe(sphere, 0);
    probe.Place(center, kNoRotation, kOne);
    std::vector<ColliderState*> nearby;
    Global<PhysicsSystem>().Index().Gather(probe.volume, mask, true, nearby);
    std::vector<Ref<Collider>> found;
    // Gather compares only bounds, so a box whose corner region alone meets the sphere's bounds is
    // dropped here.
    for (const ColliderState* state : nearby)
        if (probe.Overlaps(*state, kZero)) found.emplace_back(state->collider);
    return found;
}

bool IsReentry() {
    return Global<PhysicsSystem>().IsReentry();
}

void SyncPoses() {
    Global<PhysicsSystem>().SyncPoses();
}

}  // namespace ember::Physics
