#pragma once

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace ember {

class EnemyBase;
class Entity;
class Pool;

// Takes a pooled thing that hurts and makes `owner` the owner of its hit records. None when the pool has none.
Ref<Entity> TakeWeapon(const Ref<Pool>& pool, EnemyBase& owner, Vec3 position, Quat rotation = kNoRotation);

// The same for a shot, which is sent flying.
Ref<Entity> FireShot(const Ref<Pool>& pool, EnemyBase& owner, Vec3 position, Quat rotation, Vec3 velocity);

}  // namespace ember
