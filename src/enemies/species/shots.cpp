/*
 * Takes weapons from a pool on behalf of an enemy, binds each to its owner before handing it over,
 * and gives shots their velocity.
 */
#include "enemies/species/shots.h"

#include "enemies/enemy_weapon_info.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {

Ref<Entity> TakeWeapon(const Ref<Pool>& pool, EnemyBase& owner, Vec3 position, Quat rotation) {
    const Ref<Entity> weapon = pool->Take(position, rotation);
    EnemyWeaponInfo::Bind(weapon, owner);
    return weapon;
}

Ref<Entity> FireShot(const Ref<Pool>& pool, EnemyBase& owner, Vec3 position, Quat rotation, Vec3 velocity) {
    const Ref<Entity> shot = TakeWeapon(pool, owner, position, rotation);
    // An empty pool's none goes back to the caller, which can then stay silent.
    if (shot) shot->Get<Body>()->SetVelocity(velocity);
    return shot;
}

}  // namespace ember
