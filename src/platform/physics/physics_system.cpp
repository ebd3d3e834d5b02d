/*
 * Runs the fixed physics step and keeps every switched-on collider filed in the search index and,
 * if solid, in Bullet's world. Changes only mark a collider as unfiled; SyncPoses later places and
 * files it, before a step or on the next query. A step syncs poses, lets Bullet move the bodies,
 * follows the moved colliders, finds trigger contacts and only then calls handlers. Bullet's
 * objects point back to their ColliderState, so a state must be unfiled before it is destroyed.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/physics/bullet_math.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr float kTouchDistance = 0.02f;

template <class State>
void Enter(std::vector<State*>& list, State& state) {
    state.index = list.size();
    list.push_back(&state);
}

// Fills the gap with the last entry, so removal takes constant time but changes the order: taking
// B from A, B, C, D leaves A, D, C with D's index now 1.
template <class State>
void Leave(std::vector<State*>& list, State& state) {
    list[state.index] = list.back();
    list[state.index]->index = state.index;
    list.pop_back();
}

// Works for static objects and rigid bodies alike, because File and MakeRigid both store the
// ColliderState as user pointer.
ColliderState& StateOfObject(const void* object) {
    return *static_cast<ColliderState*>(static_cast<const btCollisionObject*>(object)->getUserPointer());
}

// A floor is many boxes side by side. The edges between them would kick a fast body into the air,
// so a contact that is nearly on a box's top counts as on its top.
bool SmoothSeam(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                const btCollisionObjectWrapper* b, int, int) {
    constexpr float kNearlyOnTop = 0.75f;
    const bool floorIsB = !btRigidBody::upcast(b->getCollisionObject());
    const btCollisionObjectWrapper& floor = floorIsB ? *b : *a;
    if (floor.getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    // The normal points from B to A. When the floor is A it points into the floor, so the box's up
    // axis is turned round to match.
    const btVector3 top = floor.getWorldTransform().getBasis().getColumn(1) * (floorIsB ? 1.0f : -1.0f);
    // The dot product is the cosine of the angle between them, so 0.75 takes in normals up to
    // about 41 degrees off.
    if (contact.m_normalWorldOnB.dot(top) > kNearlyOnTop) contact.m_normalWorldOnB = top;
    return true;
}

}  // namespace

bool PhysicsSystem::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask)) return false;
    const ColliderState &first = StateOfObject(a->m_clientObject), &second = StateOfObject(b->m_clientObject);
    // Colliders of one body must not push each other, such as a second collider beside the one
    // that became its rigid shape.
    return (first.isBodyShape || second.isBodyShape) && first.body != second.body;
}

PhysicsSystem::PhysicsSystem() {
    dynamics.setGravity({0, 0, 0});  // BodyState applies it, with the other forces.
    // Bullet then refreshes the bounds of active objects only, which is why Follow does it for the
    // sleeping ones it moves.
    dynamics.setForceUpdateAllAabbs(false);
    gContactAddedCallback = SmoothSeam;
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    World::Attach(Phase::Physics, [this] { Step(); });
    World::Attach(Phase::Interpolate, [this] {
        for (BodyState* body : bodies) body->Interpolate(World::Current().FixedStepFraction());
    });
}

void PhysicsSystem::Add(Collider& collider) {
    collider.state = std::make_unique<ColliderState>(collider, ++lastSerial);
    Enter(colliders, *collider.state);
    // Filing waits for the next sync, so a collider may still be set up after this call.
    anyUnfiled = true;
}

void PhysicsSystem::Remove(Collider& collider) {
    // Must come first: the tree and Bullet's world hold pointers into the state that is freed
    // below.
    Unfile(*collider.state);
    Leave(colliders, *collider.state);
    collider.state.reset();
}

void PhysicsSystem::Add(Body& body) {
    body.state = std::make_unique<BodyState>(body);
    Enter(bodies, *body.state);
    // Needs the new state in place, so that the next filing can make one of these shapes the
    // body's own.
    RefileShapesOf(body);
}

void PhysicsSystem::Remove(Body& body) {
    // Must precede the reset, because Unfile reaches the rigid body through body.state.
    RefileShapesOf(body);
    Leave(bodies, *body.state);
    body.state.reset();
}

void PhysicsSystem::Refile(ColliderState& state) {
    Unfile(state);
    state.needsFiling = anyUnfiled = true;
}

void PhysicsSystem::RefileShapesOf(Body& body) {
    const Entity& entity = body.GetEntity();
    for (int i = 0; i < entity.ComponentCount(); ++i)
        if (auto* collider = dynamic_cast<Collider*>(&entity.ComponentAt(i)); collider && collider->state)
            Refile(*collider->state);
}

// Undoes File and may be called on a state that is partly filed or not filed, as each part checks
// its own mark. The index goes by the old layer and kind, which File overwrites only later.
void PhysicsSystem::Unfile(ColliderState& state) {
    index.Remove(state);
    if (std::exchange(state.inSolver, false)) dynamics.removeCollisionObject(&state.object);
    if (!std::exchange(state.isBodyShape, false)) return;
    BodyState& body = *state.body->state;
    dynamics.removeRigidBody(body.rigid.get());
    body.rigid.reset();
    // Frees the place, so that another collider on the entity can become the body's shape.
    body.shape = nullptr;
}

void PhysicsSystem::File(ColliderState& state) {
    const Entity& entity = state.collider.GetEntity();
    state.needsFiling = false;
    // Copies, so that the state can still be found in its old tree after the entity's layer has
    // changed.
    state.layer = entity.Layer();
    state.trigger = state.collider.IsTrigger();
    state.body = state.collider.AttachedBody();
    state.object.setUserPointer(&state);
    if (state.trigger) return;

    // Only a collider on the body's own entity can become its rigid shape. The first that
    // qualifies is taken; the others, like meshes and shapes of kinematic bodies, enter the solver
    // as plain collision objects.
    BodyState* body = state.body && &state.body->GetEntity() == &entity ? state.body->state.get() : nullptr;
    if (body && !body->body.IsKinematic() && !body->shape && !state.triangles) return MakeRigid(*body, state);

    // Bullet multiplies both sides' friction and bounce, so at 1 the moving body's own figures count.
    state.object.setFriction(1);
    state.object.setRestitution(1);
    state.object.forceActivationState(ISLAND_SLEEPING);
    // An unsigned shift, since layer 31 lands on the sign bit. Layer 3 gives group 8.
    dynamics.addCollisionObject(&state.object, static_cast<int>(1u << state.layer),
                                static_cast<int>(LayersMetBy(state.layer)));
    state.inSolver = true;
}

void PhysicsSystem::MakeRigid(BodyState& body, ColliderState& shape) {
    const Body::Setup& setup = body.body.Settings();
    btRigidBody::btRigidBodyConstructionInfo info(setup.mass, nullptr, shape.shape.get());
    // Left at zero, the inertia makes Bullet treat the body as impossible to turn.
    if (!setup.freezeRotation) shape.shape->calculateLocalInertia(setup.mass, info.m_localInertia);
    // Relies on Place having run, which also set the shape and its thickness.
    info.m_startWorldTransform = shape.object.getWorldTransform();
    info.m_friction = setup.friction;
    info.m_restitution = setup.bounce;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserPointer(&shape);
    // Without this flag Bullet does not call SmoothSeam for the body's contacts.
    body.rigid->setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    body.rigid->setLinearFactor({1, setup.freezeHeight ? 0.0f : 1.0f, 1});
    body.rigid->setFlags(0);  // No gyroscopic force, which needs an inertia.
    // A dash or a thrown coin can cover more than its own width in a step.
    body.rigid->setCcdMotionThreshold(shape.thickness * 0.4f);
    // At thickness 0.5 both values are 0.2: a step longer than 0.2 is swept with a ball of that
    // radius, which fits inside the half thickness of 0.25.
    body.rigid->setCcdSweptSphereRadius(shape.thickness * 0.4f);
    body.shape = &shape;
    // Set before the body is added, because PairFilter reads it when Bullet looks for pairs.
    shape.isBodyShape = true;
    dynamics.addRigidBody(body.rigid.get(), static_cast<int>(1u << shape.layer),
                          static_cast<int>(LayersMetBy(shape.layer)));
}

void PhysicsSystem::Follow(ColliderState& state) {
    const Entity& entity = state.collider.GetEntity();
    if (!state.needsFiling && entity.PoseVersion() == state.poseVersion) return;
    const Vec3 position = entity.Position();
    // One bad coordinate spoils the sum. The collider is then taken out and stays marked, so each
    // later sync tries it again.
    if (!std::isfinite(position.x + position.y + position.z + entity.Rotation().w)) return Refile(state);
    // Place is about to replace the shape, so Bullet must let go of the old one first.
    if (entity.WorldScale() != state.scale) Refile(state);
    state.poseVersion = entity.PoseVersion();
    state.Place(position, entity.Rotation(), entity.WorldScale());
    if (state.needsFiling)
        File(state);
    else if (state.inSolver)
        dynamics.updateSingleAabb(&state.object);
    // Comes after File, which sets the layer and kind that choose the tree.
    index.Update(state);
}

void PhysicsSystem::SyncPoses() {
    for (ColliderState* state : colliders) Follow(*state);
    // Cleared last, because Refile sets it again during the loop.
    anyUnfiled = false;
}

const ColliderIndex& PhysicsSystem::Index() {
    // One waiting collider brings all poses up to date, not just its own.
    if (anyUnfiled) SyncPoses();
    return index;
}

void PhysicsSystem::Step() {
    for (BodyState* body : bodies) body->BeginStep();
    SyncPoses();
    for (BodyState* body : bodies) body->Accelerate();
    // With 0 substeps Bullet advances once by exactly the time given.
    dynamics.stepSimulation(Time::kFixedStep, 0);
    for (BodyState* body : bodies) body->EndStep();
    for (ColliderState* state : colliders) {
        const BodyState* body = state->body ? state->body->state.get() : nullptr;
        if (!body || !body->IsMoving()) continue;
        // The solver has moved the body since SyncPoses, so bounds and index are renewed before
        // triggers are sought.
        Follow(*state);
        state->sweep = body->position - body->previousPosition;
    }
    // Finding comes before both reports, since handlers may move or remove colliders.
    triggers.Find(colliders, index);
    ReportCollisions();
    triggers.Report();
}

void PhysicsSystem::ReportCollisions() {
    using Pair = std::pair<uint64_t, uint64_t>;
    struct Impact {
        Party a, b;
        Vec3 point, normal;
        Pair pair;
    };
    // A crowd touches in many pairs at every step, so they are kept sorted in a vector rather than in a tree.
    std::vector<Impact> impacts;
    std::vector<Pair> now;
    now.reserve(touching.size());
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            // A gap of 0.03 counts only if the solver applied an impulse there; a gap of 0.01
            // counts either way.
            if (contact.getDistance() > kTouchDistance && contact.getAppliedImpulse() <= 0) continue;
            const ColliderState &a = StateOfObject(manifold.getBody0()), &b = StateOfObject(manifold.getBody1());
            // Ordering the serials gives one key whichever side Bullet names first: 7 and 3 become
            // 3 and 7.
            const Pair pair = std::minmax(a.serial, b.serial);
            now.push_back(pair);
            // Only a pair that did not touch at the last step is reported. The search needs
            // touching to be sorted.
            if (!std::ranges::binary_search(touching, pair) &&
                std::ranges::find(impacts, pair, &Impact::pair) == impacts.end())
                impacts.push_back({Party(a), Party(b), FromBullet(contact.getPositionWorldOnB()),
                                   FromBullet(contact.m_normalWorldOnB), pair});
            // One valid contact settles the pair, and its point and normal are the ones reported.
            break;
        }
    }
    std::ranges::sort(now);
    now.erase(std::ranges::unique(now).begin(), now.end());
    // Stored before any handler runs, so the record of this step is complete whatever they change.
    touching = std::move(now);
    for (const Impact& impact : impacts) {
        // An earlier handler may have switched one of them off.
        if (!impact.a.State() || !impact.b.State()) continue;
        // The normal points towards A, so B gets it reversed and each side sees it pointing at
        // itself.
        const Collision forA{*impact.b.collider, impact.point, impact.normal},
            forB{*impact.a.collider, impact.point, -impact.normal};
        impact.a.Tell("OnCollisionEnter", [&](Component& component) { component.OnCollisionEnter(forA); });
        impact.b.Tell("OnCollisionEnter", [&](Component& component) { component.OnCollisionEnter(forB); });
    }
}

}  // namespace ember
