/*
 * Fires a boss's guns from dummy_Shot when its clips say so: one rocket that is given the hero as
 * its target, or a burst of nine bullets run by a routine. Another event picks its sounds by
 * number.
 */
#include "combat/object_pool.h"
#include "enemies/enemy_rocket_disable.h"
#include "enemies/species/ranged_bosses.h"
#include "enemies/species/shots.h"
#include "enemies/surroundings.h"
#include "hero/hero.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {

Demon_GatlingGiant::Demon_GatlingGiant() : Boss(kMercenaryRelic, {kSpecial1, kSpecial2}) {
    Handle("RocketShot", &Demon_GatlingGiant::RocketShot);
    Handle("GatlingShot", &Demon_GatlingGiant::GatlingShot);
    Handle("sound", &Demon_GatlingGiant::sound);
}

void Demon_GatlingGiant::RocketShot() {
    const Ref<ObjectPool> pools = ObjectPool::Instance();
    const Vec3 muzzle = dummy_Shot->Position();
    pools->Effect_Muzzle03->Take(muzzle, GetEntity().Rotation());
    // There may be no rocket to take; the muzzle effect shows even then.
    if (const Ref<Entity> rocket = TakeWeapon(pools->Enemy_Rocket, *this, muzzle, GetEntity().Rotation()))
        rocket->Get<EnemyRocketDisable>()->SetTarget(Hero::Instance()->GetEntity());
}

void Demon_GatlingGiant::GatlingShot() {
    Start(_GatlingShot());
}

Routine Demon_GatlingGiant::_GatlingShot() {
    const Ref<ObjectPool> pools = ObjectPool::Instance();
    for (int shot = 0; shot < 9; ++shot) {
        // The first shot leaves at once, so the burst lasts 8 x 0.12 = 0.96 s.
        if (shot > 0) co_await Seconds(0.12f);
        const Vec3 muzzle = dummy_Shot->Position();
        // Muzzle and aim are read anew for each shot, so the burst follows a moving target.
        // Normalizing keeps the speed at 30 at any distance.
        const Vec3 aim = Target ? Normalized(Flat(Target->Position() - muzzle)) : GetEntity().Forward();
        pools->Effect_Muzzle02->Take(muzzle, GetEntity().Rotation());
        FireShot(pools->Bullet_Enemy01, *this, muzzle, GetEntity().Rotation(), aim * 30.0f);
    }
    // With the burst over, it stops turning to its target.
    bLookAtAttacking = false;
}

void Demon_GatlingGiant::sound(int nNum) {
    PlayNumberedSound(nNum, {sound_Reload, sound_Attack01, sound_Attack02F, sound_Attack02T, sound_Die, sound_ST});
}

void Demon_GatlingGiant::Fall() {
    sound_Die->SetActive(true);
}

}  // namespace ember
