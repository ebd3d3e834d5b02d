/*
 * Keeps each pose relative to the parent and works out the world pose only when it is asked for.
 * The setters all end in SetLocalPose, which marks the entity and its descendants dirty; the next
 * read refreshes the cache through UpdateWorldPose, parents first. World setters convert to the
 * parent's space, and a scene root counts as having no pose.
 */
#include "platform/scene/entity.h"

namespace ember {

Entity& Entity::SetLocalPosition(Vec3 value) {
    return SetLocalPose(value, localRotation, localScale);
}
Entity& Entity::SetLocalRotation(Quat value) {
    return SetLocalPose(localPosition, value, localScale);
}
Entity& Entity::SetLocalScale(Vec3 value) {
    return SetLocalPose(localPosition, localRotation, value);
}

Entity& Entity::SetLocalPose(Vec3 position, Quat rotation, Vec3 scale) {
    // An equal pose keeps the cache and the version, and sets off no OnMoved.
    if (position == localPosition && rotation == localRotation && scale == localScale) return *this;
    localPosition = position;
    localRotation = rotation;
    localScale = scale;
    MarkPoseDirty();
    return *this;
}

Quat Entity::Rotation() const {
    if (poseDirty) UpdateWorldPose();
    return worldRotation;
}

Vec3 Entity::WorldScale() const {
    if (poseDirty) UpdateWorldPose();
    return worldScale;
}

Entity& Entity::SetPosition(Vec3 value) {
    return SetLocalPosition(parent->isSceneRoot ? value : parent->ToLocal(value));
}

Entity& Entity::SetRotation(Quat value) {
    // World is parent times local, so local is the parent's inverse times world; for a unit
    // quaternion the conjugate is the inverse. Normalizing keeps rounding errors from building up.
    return SetLocalRotation(glm::normalize(glm::conjugate(parent->Rotation()) * value));
}

void Entity::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction));
}

void Entity::Rotate(Vec3 degrees) {
    // Multiplying on the right turns about the entity's own axes; on the left it would be the
    // parent's.
    SetLocalRotation(glm::normalize(localRotation * Euler(degrees)));
}

Vec3 Entity::ToLocal(Vec3 worldPoint) const {
    // Undoes the outermost parent first, then position, rotation and scale here. Unrotated at x 10
    // with scale 2, x 14 gives (14 - 10) / 2 = 2. A zero scale gives 0 instead of dividing.
    const Vec3 inParent = parent && !parent->isSceneRoot ? parent->ToLocal(worldPoint) : worldPoint;
    Vec3 point = glm::conjugate(localRotation) * (inParent - localPosition);
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

// A clean entity's ancestors are all clean, so a watched one is reached by every move above it until it is dirty.
void Entity::WatchPose() const {
    // MarkPoseDirty returns at once on a dirty entity, so a watch set on one would not be told of
    // the next move.
    if (poseDirty) UpdateWorldPose();
    poseWatched = true;
}

void Entity::TellMoved() {
    for (const auto& component : components) component->OnMoved();
}

// A dirty entity's descendants are all dirty, so the walk can stop there.
void Entity::MarkPoseDirty() {
    if (std::exchange(poseDirty, true)) return;
    // Cleared before the call, so that OnMoved can ask to watch again.
    if (std::exchange(poseWatched, false)) TellMoved();
    for (const auto& child : children) child->MarkPoseDirty();
}

void Entity::UpdateWorldPose() const {
    worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    worldScale = localScale;
    if (parent && !parent->isSceneRoot) {
        // WorldMatrix() refreshes the parent, which is why the next two lines may read its cached
        // fields directly.
        worldMatrix = parent->WorldMatrix() * worldMatrix;
        worldRotation = parent->worldRotation * worldRotation;
        worldScale *= parent->worldScale;
    }
    poseDirty = false;
    ++poseVersion;
}

}  // namespace ember
