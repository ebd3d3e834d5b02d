/*
 * Sends an arrow towards the hero and turns it after him at each Steer; a null target leaves its
 * course alone.
 */
#include "combat/arrow_enemy_disable.h"

#include "hero/hero.h"
#include "platform/scene/entity.h"

namespace ember {

void ArrowEnemyDisable::SetTarget(const Ref<Hero>& hero) {
    target = hero;
    if (target) FlyTowards(target->Position(), fTargetedSpeed);
}

void ArrowEnemyDisable::Steer() {
    if (target) GetEntity().SetRotation(LookRotation(FlyTowards(target->Position(), fTargetedSpeed)));
}

}  // namespace ember
