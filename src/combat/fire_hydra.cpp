/*
 * Runs a hydra from its spawn to its death. Enabling it sets the pace of its attacks from the
 * hero's skill, and each update then ages it and starts an attack when the interval is full.
 * Attack only sets the animation off; Shot releases the ball and returns the animator to idle.
 */
#include "combat/fire_hydra.h"

#include "combat/object_pool.h"
#include "game/record/my_info.h"
#include "hero/hero_main.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

enum ClipCode { kIdle = 0, kAttack = 10, kDie = 100 };

constexpr float kBallSpeed = 20;
constexpr float kLongOverdue = 999;

}  // namespace

void FireHydra::OnCreate() {
    AnimatorControl = Sibling<Animator>();
    fAccumTime = fAttackTime;
}

void FireHydra::OnEnable() {
    if (!MyInfo::Instance().GetSkillList(skillType_Hydra)) return;
    Enemies.clear();
    const float haste = 1 + SubSkillRatio(skillType_Hydra, 2);
    // A ratio of 0.25 makes the haste 1.25, which cuts an interval of 2 seconds to 1.6.
    fAttackTime = fInitAttackTime / haste;
    AnimatorControl->SetFloat("speed", haste);
    fAccumLiveTime = 0;
    // Far past an ordinary interval, so the first attack comes as soon as the spawn animation is
    // over.
    fAccumTime = kLongOverdue;
}

void FireHydra::OnUpdate() {
    const AnimatorState state = AnimatorControl->State();
    if (state.Ended("Die")) {
        GetEntity().SetActive(false);
        if (heroMain) std::erase(heroMain->HydraList, Ref<Entity>(GetEntity()));
        return;
    }
    fAccumLiveTime += Time::Delta();
    if (fAccumLiveTime > fInitLiveTime) return AnimatorControl->SetInteger("state", kDie);
    if (state.IsTag("Spawn")) return;
    fAccumTime += Time::Delta();
    if (fAccumTime < fAttackTime) return;
    // Reset even when Aim fails, so the next try waits a full interval.
    fAccumTime = 0;
    Attack();
}

void FireHydra::Attack() {
    if (Aim(GetEntity())) AnimatorControl->SetInteger("state", kAttack);
}

void FireHydra::Shot() {
    const ObjectPool& pools = *ObjectPool::Instance();
    Pool& pool = *(bFireHydra ? pools.HydraBall : pools.FrostHydraBall);
    if (const Ref<Entity> ball = pool.Take(ShotDummy->Position(), GetEntity().LocalRotation())) {
        // A fire ball carries its damage record on its explosion, a frost ball on itself.
        HeroWeaponInfo& record = *(bFireHydra ? ball->Find("Explosion") : ball)->Get<HeroWeaponInfo>();
        record.Attacker = Hero::Instance()->GetEntity();
        record.fAddDmgRatio = SubSkillRatio(skillType_Hydra, 1);
        ball->Get<Body>()->SetVelocity(GetEntity().Forward() * kBallSpeed);
    }
    AnimatorControl->SetInteger("state", kIdle);
}

}  // namespace ember
