#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace ember {

class Collider;

struct RayHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    Ref<Collider> collider;
};

// Queries see a collider at once when it is switched on, and its later moves from the next fixed step.
namespace Physics {

inline const Vec3 kGravity{0, -9.81f, 0};

// The nearest solid collider along the ray. One that holds the origin is not hit.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask = kAllLayers);
// The nearest solid collider that a ball rolled along the ray meets; `distance` is how far the ball's centre gets.
// One that the ball starts in is met at once, unless the ball moves away from it.
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, LayerMask mask = kAllLayers);
// Solid colliders and triggers alike.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers);
// Lets queries see the moves made since the last step.
void SyncPoses();
// Inside OnTriggerEnter: whether the two overlapped already, and enter again only because one changed its layer.
bool IsReentry();

// For the dev tool's census: the colliders and bodies that the simulation holds.
int ColliderCount();
int BodyCount();

}  // namespace Physics
}  // namespace ember
