/*
 * Homes a bullet on one enemy. SetTarget aims it at once and Steer aims it again while that enemy
 * lives; afterwards Steer leaves its course alone.
 */
#include "combat/heavy_gun_disable.h"

#include "enemies/enemy_base.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void HeavyGunDisable::SetTarget(const Ref<Entity>& enemy) {
    target = enemy ? enemy->Get<EnemyBase>() : nullptr;
    if (enemy) FlyTowards(enemy->Position(), kHomingSpeed);
}

void HeavyGunDisable::Steer() {
    if (target && !target->IsDead()) FlyTowards(target->Position(), kHomingSpeed);
}

void HeavyGunDisable::OnTriggerEnter(Collider& other) {
    if (other.GetEntity().IsOnLayer("Cover")) StopOn(other);
}

}  // namespace ember
