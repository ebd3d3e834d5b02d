/*
 * Runs a grenade from its throw to its blast. OnEnable makes it whole again, and OnUpdate lets the
 * fuse run out, starts Explosion and later switches the entity off. Explosion swaps the shell for
 * the effect and opens the damage collider for a moment.
 */
#include "combat/grenade_disable.h"

#include "combat/flying_attack_special_disable.h"
#include "combat/object_pool.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera_shake.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kDamageSeconds = 0.15f;
constexpr float kLavaScale = 2.3f;

void LeaveLava(Vec3 position) {
    // The patch lies at the hero's height, whatever the height at which the grenade went off.
    position.y = Hero::Instance()->Position().y;
    if (const Ref<Entity> patch = ObjectPool::Instance()->FlyingAttackSpecial->Take(position)) {
        patch->Get<FlyingAttackSpecialDisable>()->StartSkill(false, kLavaScale);
    }
}

}  // namespace

void GrenadeDisable::SetEffective(float initRadius, float effective, float fAddStunTime, float fAddDamge) {
    coll->Get<SphereCollider>()->SetRadius(initRadius * effective);
    HeroWeaponInfo& record = *coll->Get<HeroWeaponInfo>();
    record.fAddStunTime = fAddStunTime;
    record.fAddDmgRatio = fAddDamge;
    // Scaled from the fixed InitScale and not from the present scale, so repeated calls do not add
    // up: an `effective` of 2 gives 3 each time.
    GetEntity().Find("Fire_GroundExplosion")->SetLocalScale(InitScale * effective);
}

void GrenadeDisable::Throw(Vec3 dir, float fForce) {
    rg->AddForce(dir * fForce);
}

void GrenadeDisable::OnCreate() {
    rg = Sibling<Body>();
    coll = GetEntity().Find("Coll_Grenade");
}

void GrenadeDisable::OnEnable() {
    shell->SetActive(true);
    coll->SetActive(false);
    ExplosionEffect->SetActive(false);
    rg->SetKinematic(false);
    bExplosion = false;
    fAccumTime = 0;
}

void GrenadeDisable::OnUpdate() {
    fAccumTime += Time::Delta();
    if (!bExplosion && fAccumTime > fExplosionTime) {
        bExplosion = true;
        // One clock serves both phases. By default it counts 3 seconds of fuse, starts again here
        // and counts 2 more until the entity is switched off.
        fAccumTime = 0;
        Start(Explosion());
    } else if (bExplosion && fAccumTime > fDisableTime) {
        GetEntity().SetActive(false);
    }
}

Routine GrenadeDisable::Explosion() {
    ShakeCamera({2, 5, 0.1f, 1.5f, {0.15f, 0.3f, 0.15f}, {0.5f, 0.35f, 0.5f}});
    // Held still and turned back to no rotation before the blast appears, so that what hangs below
    // the grenade neither rolls on nor tilts.
    rg->SetKinematic(true);
    GetEntity().SetRotation(kNoRotation);
    ExplosionEffect->SetActive(true);
    coll->SetActive(true);
    shell->SetActive(false);
    if (MyInfo::Instance().IsUniqueOption(eItemUniquePropertyType_BombLava)) LeaveLava(Position());
    co_await Seconds(kDamageSeconds);
    coll->SetActive(false);
}

}  // namespace ember
