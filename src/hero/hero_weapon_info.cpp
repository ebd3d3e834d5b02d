#include "hero/hero_weapon_info.h"

#include "hero/hero.h"
#include "platform/scene/entity.h"

namespace ember {

// Nobody hands the hero's own colliders, patches and after-explosions an attacker, yet enemies need one for their
// aggro.
void HeroWeaponInfo::OnEnable() {
    if (Attacker || bFriendWeapon) return;
    if (const Ref<Hero> hero = Hero::Instance()) Attacker = hero->GetEntity();
}

}  // namespace ember
