/*
 * Keeps its tally on the hero: enabling zeroes it, and each collider on the enemy layer that
 * enters the trigger adds one.
 */
#include "combat/eagle_strike.h"

#include "hero/hero.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void EagleStrike::OnEnable() {
    if (const Ref<Hero> hero = Hero::Instance()) hero->nNumHitEagleStrike = 0;
}

void EagleStrike::OnTriggerEnter(Collider& other) {
    const Ref<Hero> hero = Hero::Instance();
    if (hero && other.GetEntity().IsOnLayer("Coll_Enemy")) ++hero->nNumHitEagleStrike;
}

}  // namespace ember
