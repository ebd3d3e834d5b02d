/*
 * Reads and clears the origin that a pooled object remembers, and places one entity on another
 * with a shift towards the camera.
 */
#include "combat/taken_at.h"

#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {

Ref<Entity> TakenAt(const Component& component) {
    const Ref<Pooled> pooled = component.Sibling<Pooled>();
    return pooled ? pooled->takenAt : nullptr;
}

void ForgetTakenAt(const Component& component) {
    if (const Ref<Pooled> pooled = component.Sibling<Pooled>()) pooled->takenAt = nullptr;
}

void PlaceOn(Entity& follower, const Entity& leader, float pullToCamera) {
    const Camera* camera = Camera::Main();
    // Measured before the move: for a follower 10 units from the camera, a share of 0.1 gives a
    // shift of 1 unit.
    const Vec3 pull = camera ? (camera->Position() - follower.Position()) * pullToCamera : kZero;
    follower.SetPosition(leader.Position() + pull);
}

}  // namespace ember
