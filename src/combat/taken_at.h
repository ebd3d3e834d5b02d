#pragma once

#include "platform/scene/ref.h"

namespace ember {

class Component;
class Entity;

// The entity at which the component's pooled object was taken, or none.
Ref<Entity> TakenAt(const Component& component);
void ForgetTakenAt(const Component& component);
// Moves `follower` onto `leader`, pulled that share of its own way to the camera so that a body does not hide it.
void PlaceOn(Entity& follower, const Entity& leader, float pullToCamera);

}  // namespace ember
