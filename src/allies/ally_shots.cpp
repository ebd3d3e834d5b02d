/*
 * Puts pooled projectiles into flight for allies. A shot's hit record is filled in before its body
 * gets a velocity, and an exhausted pool costs just that shot: the fan goes on with the next
 * arrow.
 */
#include "allies/ally_shots.h"

#include "combat/arrow_normal_disable.h"
#include "hero/hero_weapon_info.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {

Ref<Entity> Launch(Pool& pool, Entity& shooter, Vec3 from, Quat rotation, Vec3 velocity, std::string_view recordChild) {
    const Ref<Entity> shot = pool.Take(from, rotation);
    if (!shot) return nullptr;
    (recordChild.empty() ? shot : shot->Find(recordChild))->Get<HeroWeaponInfo>()->Attacker = shooter;
    shot->Get<Body>()->SetVelocity(velocity);
    return shot;
}

void LooseFan(Pool& pool, const Entity& archer, Vec3 from, float topSpeed,
              const std::function<void(HeroWeaponInfo&)>& prepare) {
    for (int place = -2; place <= 2; ++place) {
        const Quat aim = archer.Rotation() * Euler(0, 12.0f * place, 0);
        const Ref<Entity> arrow = pool.Take(from, aim);
        if (!arrow) continue;
        prepare(*arrow->Get<HeroWeaponInfo>());
        // The outer arrows lag behind: with a topSpeed of 20 the five leave at 18, 19, 20, 19 and
        // 18, turned from -24 to 24 degrees.
        arrow->Get<Body>()->SetVelocity(aim * kForward * (topSpeed - std::abs(place)));
        arrow->Get<ArrowNormalDisable>()->SetTarget(nullptr);
    }
}

}  // namespace ember
