#pragma once

#include <functional>
#include <string_view>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace ember {

class Entity;
class HeroWeaponInfo;
class Pool;

// Takes a shot from the pool and sends it off, owned by the shooter. `recordChild` names the child that holds its
// hit record, if the shot itself does not. None when the pool is exhausted.
Ref<Entity> Launch(Pool& pool, Entity& shooter, Vec3 from, Quat rotation, Vec3 velocity,
                   std::string_view recordChild = {});

// Five unguided arrows, 12 degrees apart, the middle one at `topSpeed`. `prepare` sets up each one's hit record.
void LooseFan(Pool& pool, const Entity& archer, Vec3 from, float topSpeed,
              const std::function<void(HeroWeaponInfo&)>& prepare);

}  // namespace ember
