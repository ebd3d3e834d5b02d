/*
 * Homes a shot on an enemy while that enemy lives, and decides at each contact whether the shot
 * stops or flies on, from its own record first and the hero's weapon second.
 */
#include "combat/arrow_normal_disable.h"

#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "items/item_base.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void ArrowNormalDisable::SetTarget(const Ref<Entity>& enemy) {
    target = enemy ? enemy->Get<EnemyBase>() : nullptr;
    if (enemy) GetEntity().SetRotation(LookRotation(FlyTowards(enemy->Position(), kHomingSpeed)));
}

void ArrowNormalDisable::Steer() {
    if (target && !target->IsDead()) FlyTowards(target->Position(), kHomingSpeed);
}

// What pierces goes through bodies, not stones: let through, a bullet struck monsters in the next room.
void ArrowNormalDisable::OnTriggerEnter(Collider& other) {
    if (other.GetEntity().IsOnLayer("Cover") || !Pierces()) StopOn(other);
}

// The order counts: a friend's shot stops even with bThrough set, and bThrough overrides the worn
// weapon. With no hero or no weapon the shot pierces.
bool ArrowNormalDisable::Pierces() const {
    const HeroWeaponInfo& record = *Sibling<HeroWeaponInfo>();
    if (record.bFriendWeapon) return false;
    if (record.bThrough) return true;
    const Ref<Hero> hero = Hero::Instance();
    const ItemPtr weapon = hero ? hero->WornWeapon() : nullptr;
    return !weapon || weapon->RollsThrough();
}

}  // namespace ember
