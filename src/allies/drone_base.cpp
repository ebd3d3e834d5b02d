#include "allies/drone_base.h"

#include "combat/object_pool.h"
#include "combat/projectile_missile_disable.h"
#include "game/sound/sound_manager.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr int kSetPieces = 5;
constexpr float kHeight = 3.5f;
constexpr float kAimSeconds = 0.5f;
constexpr float kRecoilSeconds = 0.5f;

}  // namespace

bool DroneBase::IsEarned() {
    return WearsSet(eItemSetType_SET05, kSetPieces);
}

void DroneBase::Summon() {
    Escort::Summon();
    model->SetLocalPosition({0, kHeight, 0});
    RestartDecisionClock();
    fAccumTime = 0;
}

void DroneBase::UnSummon() {
    GetEntity().SetActive(false);
}

void DroneBase::LookAt(const Ref<Entity>& target) {
    if (target) model->LookAt(target->Position());
}

void DroneBase::OnUpdate() {
    if (state == eSummonState::State_Attack) return;
    fAccumTime = std::min((fAccumTime == 1 ? 0 : fAccumTime) + Time::Delta() * 0.4f, 1.0f);
    model->SetLocalPosition(Flat(model->LocalPosition()) + kUp * (kHeight + 0.5f * curvePosY.Evaluate(fAccumTime)));
}

void DroneBase::Begin_Chase() {
    StartChasing();
    model->SetLocalRotation(kNoRotation);
}

void DroneBase::Begin_Follow() {
    StartFollowing();
    model->SetLocalRotation(kNoRotation);
}

Routine DroneBase::Process_Attack() {
    LookAt(Target);
    co_await Seconds(kAimSeconds);
    // A target felled meanwhile by another hand would take the bullet as a corpse: it goes to the nearest enemy in
    // reach instead, or is not fired.
    if (TargetIsGone()) Target = NextInReach();
    if (Target) {
        LookAt(Target);
        Fire();
        co_await _Bandong();
    }
    state = eSummonState::State_Idle;
}

// The nearest enemy that the drone could attack from where it hovers, as an idle decision would choose it.
Ref<Entity> DroneBase::NextInReach() const {
    const Ref<Entity> next = GetTarget();
    return !IsGone(next) && SqrDistanceTo(next->Position()) <= fAttackRange && CanAttack(*next) ? next : nullptr;
}

void DroneBase::Fire() {
    const Vec3 aim = Normalized(Target->Position() - model->Position());
    for (const auto& muzzle : {LDummy, RDummy})
        ObjectPool::Instance()->Effect_Muzzle02->Take(muzzle->Position(), LookRotation(aim));
    const Ref<Entity> bullet = ObjectPool::Instance()->Bullet05->Take(model->Position(), GetEntity().Rotation());
    if (!bullet) return;
    bullet->Get<Body>()->SetVelocity(aim * 25.0f);
    HeroWeaponInfo& record = *bullet->Get<ProjectileMissileDisable>()->ExpolsionEffect->Get<HeroWeaponInfo>();
    record.fWeaponDmgRatio = 1;
    record.bSkillDamage = true;
    record.fAddDmgRatio = 0;
    SoundManager::Instance()->PlaySound("Gun_Mucine");
}

// Measured from the agent, so that a nudge from the crowd meanwhile does not leave the body off centre.
Routine DroneBase::_Bandong() {
    const Vec3 preBandong = model->Position() - Position(), preForward = -model->Forward();
    for (float fAccumBandong = 0; fAccumBandong < kRecoilSeconds;) {
        co_await NextFrame();
        fAccumBandong = std::min(fAccumBandong + Time::Delta(), kRecoilSeconds);
        model->SetPosition(Position() + preBandong + preForward * curveBandong.Evaluate(fAccumBandong));
    }
}

}  // namespace ember
