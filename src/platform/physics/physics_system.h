#pragma once

#include <btBulletDynamicsCommon.h>

#include <utility>
#include <vector>

#include "platform/physics/body_state.h"
#include "platform/physics/collider_index.h"
#include "platform/physics/trigger_contacts.h"

namespace ember {

// Bullet's solver moves the solid dynamic bodies; triggers and queries go through our own index of
// Bullet's shapes. Internal to physics.
class PhysicsSystem {
public:
    PhysicsSystem();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    // Its layer, kind, shape or body changed: it is filed anew before the next step or query.
    void Refile(ColliderState& state);
    void RefileShapesOf(Body& body);

    void SyncPoses();
    const ColliderIndex& Index();
    static ColliderState* StateOf(const Collider& collider) { return collider.state.get(); }

    bool IsReentry() const { return triggers.IsReportingReentry(); }
    size_t ColliderCount() const { return colliders.size(); }
    size_t BodyCount() const { return bodies.size(); }

private:
    // Only pairs with a dynamic body in them are the solver's business.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void Step();
    void Follow(ColliderState& state);
    void File(ColliderState& state);
    void Unfile(ColliderState& state);
    void MakeRigid(BodyState& body, ColliderState& shape);
    void ReportCollisions();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<ColliderState*> colliders;
    std::vector<BodyState*> bodies;
    ColliderIndex index;
    TriggerContacts triggers;
    // The pairs of colliders that touched at the last step, in order.
    std::vector<std::pair<uint64_t, uint64_t>> touching;
    uint64_t lastSerial = 0;
    bool anyUnfiled = false;
};

}  // namespace ember
