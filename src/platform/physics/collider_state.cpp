/*
 * Keeps a collider's Bullet shape, pose and bounds in step with its entity, and tests two such
 * shapes for overlap. Place must run before Overlaps, which reads the shape and pose that it
 * stores. Overlaps picks a test by whether either side is a triangle mesh; the mesh test runs the
 * convex one on each triangle near the other shape.
 */
#include "platform/physics/collider_state.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/bullet_math.h"

namespace ember {
namespace {

// The solver measures between the shapes' cores; a sphere or capsule is all margin.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    // False means that no gap was found: the cores penetrate, or the solver gave up, which counts
    // as no overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseA.getOrigin() - poseB.getOrigin(), result))
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    // Two spheres of radius 0.5 and 0.3 with centres 0.7 apart overlap, as 0.7 is within 0.8.
    return result.distance <= a.getMargin() + b.getMargin();
}

bool MeshOverlap(const btConcaveShape& mesh, const btTransform& meshPose, const btConvexShape& convex,
                 const btTransform& pose) {
    struct Probe : btTriangleCallback {
        Probe(const btConvexShape& shape, const btTransform& pose) : shape(shape), pose(pose) {}
        void processTriangle(btVector3* corners, int, int) override {
            // Bullet offers no way to stop the walk, so after the first hit the remaining
            // triangles skip the costly test.
            hit = hit || ConvexOverlap(shape, pose, btTriangleShape(corners[0], corners[1], corners[2]),
                                       btTransform::getIdentity());
        }
        const btConvexShape& shape;
        btTransform pose;
        bool hit = false;
    } probe(convex, meshPose.inverseTimes(pose));
    // The convex shape was moved into the mesh's space, so these bounds select triangles there and
    // the corners need no transform.
    btVector3 min, max;
    convex.getAabb(probe.pose, min, max);
    mesh.processAllTriangles(&probe, min, max);
    return probe.hit;
}

}  // namespace

void ColliderState::Place(Vec3 position, Quat rotation, Vec3 entityScale) {
    if (needsShape || entityScale != scale) {
        scale = entityScale;
        collider.MakeShape(*this, glm::abs(scale));
        // Set again after MakeShape, so that the object does not keep pointing at a former shape.
        object.setCollisionShape(shape.get());
        const Vec3 size = collider.ScaledBounds(glm::abs(scale)).Size();
        thickness = std::min({size.x, size.y, size.z});
        needsShape = false;
    }
    // The shape takes the absolute scale but the centre the signed one: centre x 1 at scale x -2
    // lies at -2, mirrored.
    object.setWorldTransform(ToBullet(position + rotation * (collider.Center() * scale), rotation));
    btVector3 min, max;
    shape->getAabb(object.getWorldTransform(), min, max);
    volume = btDbvtVolume::FromMM(min, max);
    moved = true;
}

bool ColliderState::Overlaps(const ColliderState& other, Vec3 ownShift) const {
    btTransform pose = object.getWorldTransform();
    pose.getOrigin() += ToBullet(ownShift);
    const btTransform& otherPose = other.object.getWorldTransform();
    const auto convex = [](const ColliderState& state) -> const auto& {
        return static_cast<const btConvexShape&>(*state.shape);
    };
    const auto mesh = [](const ColliderState& state) -> const auto& {
        return static_cast<const btConcaveShape&>(*state.shape);
    };
    // Two meshes never count as overlapping. The casts above rely on triangles being set exactly
    // when the shape is concave.
    if (triangles) return !other.triangles && MeshOverlap(mesh(*this), pose, convex(other), otherPose);
    if (other.triangles) return MeshOverlap(mesh(other), otherPose, convex(*this), pose);
    return ConvexOverlap(convex(*this), pose, convex(other), otherPose);
}

}  // namespace ember
