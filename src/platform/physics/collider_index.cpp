/*
 * Files each collider's bounds in a tree picked by its layer and kind, and answers searches in two
 * stages. The trees yield candidates whose bounds may meet the ray or box, then Bullet tests each
 * candidate's shape exactly and keeps the nearest hit. A state's layer and trigger fields name its
 * tree, so it must be removed before either of them changes.
 */
#include "platform/physics/collider_index.h"

#include <bit>

#include "platform/physics/bullet_math.h"

namespace ember {
namespace {

// Leaves are this much too large, so that a small move does not change the tree.
constexpr float kLeafSlack = 0.4f;

struct Collector : btDbvt::ICollide {
    explicit Collector(std::vector<ColliderState*>& found) : found(found) {}
    void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderState*>(leaf->data)); }
    std::vector<ColliderState*>& found;
};

}  // namespace

void ColliderIndex::Update(ColliderState& state) {
    // A copy, because Bullet's update widens the volume it is given by the slack, while
    // state.volume must keep the true bounds.
    btDbvtVolume volume = state.volume;
    if (state.leaf)
        TreeOf(state).update(state.leaf, volume, kLeafSlack);
    else
        state.leaf = TreeOf(state).insert(volume, &state);
}

void ColliderIndex::Remove(ColliderState& state) {
    // Clearing the leaf makes a second call do nothing and lets Update insert the state afresh.
    if (state.leaf) TreeOf(state).remove(std::exchange(state.leaf, nullptr));
}

void ColliderIndex::Gather(const btDbvtVolume& volume, LayerMask layers, bool solidsToo,
                           std::vector<ColliderState*>& found) const {
    Collector collector(found);
    // Each turn clears the lowest set bit: layers 0b10100 visits layer 2, then layer 4, then stops
    // at 0.
    for (; layers != 0; layers &= layers - 1) {
        const int layer = std::countr_zero(layers);
        triggers[layer].collideTV(triggers[layer].m_root, volume, collector);
        if (solidsToo) solids[layer].collideTV(solids[layer].m_root, volume, collector);
    }
}

std::optional<RayHit> ColliderIndex::Raycast(Vec3 from, Vec3 to, LayerMask layers) const {
    std::vector<ColliderState*> candidates;
    Collector collector(candidates);
    for (; layers != 0; layers &= layers - 1)
        btDbvt::rayTest(solids[std::countr_zero(layers)].m_root, ToBullet(from), ToBullet(to), collector);

    // It keeps the closest hit so far, so the order of the candidates does not matter.
    btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(from), ToBullet(to));
    for (ColliderState* state : candidates) {
        btCollisionWorld::rayTestSingle(ToBullet(from, kNoRotation), ToBullet(to, kNoRotation), &state->object,
                                        state->shape.get(), state->object.getWorldTransform(), nearest);
    }
    if (!nearest.hasHit()) return std::nullopt;
    const Vec3 point = FromBullet(nearest.m_hitPointWorld);
    return RayHit{point, FromBullet(nearest.m_hitNormalWorld), Distance(from, point),
                  static_cast<ColliderState*>(nearest.m_collisionObject->getUserPointer())->collider};
}

std::optional<RayHit> ColliderIndex::SphereCast(Vec3 from, Vec3 to, float radius, LayerMask layers) const {
    const Vec3 reach(radius);
    std::vector<ColliderState*> candidates;
    // The box holds the whole path of the ball: from x 0 to 10 with radius 0.5 it spans -0.5 to
    // 10.5.
    Gather(btDbvtVolume::FromMM(ToBullet(glm::min(from, to) - reach), ToBullet(glm::max(from, to) + reach)), layers,
           true, candidates);

    const btSphereShape ball(radius);
    btCollisionWorld::ClosestConvexResultCallback nearest(ToBullet(from), ToBullet(to));
    for (ColliderState* state : candidates) {
        // Gather brings triggers even when only solids are wanted.
        if (state->trigger) continue;
        btCollisionWorld::objectQuerySingle(&ball, ToBullet(from, kNoRotation), ToBullet(to, kNoRotation),
                                            &state->object, state->shape.get(), state->object.getWorldTransform(),
                                            nearest, 0);
    }
    if (!nearest.hasHit()) return std::nullopt;
    const Vec3 point = FromBullet(nearest.m_hitPointWorld);
    // The distance is the centre's travel, not the way to the contact point: a cast of 10 that
    // stops at fraction 0.25 gives 2.5.
    return RayHit{point, FromBullet(nearest.m_hitNormalWorld), Distance(from, to) * nearest.m_closestHitFraction,
                  static_cast<ColliderState*>(nearest.m_hitCollisionObject->getUserPointer())->collider};
}

}  // namespace ember
