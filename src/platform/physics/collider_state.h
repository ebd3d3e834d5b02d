#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/physics/collider.h"

namespace ember {

// What physics keeps for a collider from one switch-on to the next switch-off.
struct ColliderState {
    ColliderState(Collider& collider, uint64_t serial) : collider(collider), serial(serial) {}

    // Brings the shape and its place up to date with the collider and that pose of its entity.
    void Place(Vec3 position, Quat rotation, Vec3 entityScale);
    bool Overlaps(const ColliderState& other, Vec3 ownShift) const;

    Collider& collider;
    const uint64_t serial;  // New with every switch-on, and the order in which contacts are reported.
    size_t index = 0;       // In the system's list.
    Ref<Body> body;
    bool isBodyShape = false;  // A dynamic body carries it through the solver.

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;
    bool inSolver = false;
    Vec3 scale{0};
    float thickness = 0;  // Of its thinnest side.
    btDbvtVolume volume;
    btDbvtNode* leaf = nullptr;

    // As filed in the index.
    int layer = 0;
    bool trigger = false;

    uint32_t poseVersion = 0;
    bool needsShape = true;
    bool needsFiling = true;
    bool moved = true;  // Since contacts were last looked for.
    bool relayered = false;
    Vec3 sweep{0};  // How far its body flew in this step.
};

}  // namespace ember
