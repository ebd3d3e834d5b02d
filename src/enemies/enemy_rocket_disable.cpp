/*
 * Steers a pooled rocket level towards its target in fixed steps, then swaps its mesh for a blast
 * on contact or timeout. The mesh's active flag doubles as the in-flight flag: Explotion clears
 * it, which ends steering and keeps later contacts from starting another blast.
 */
#include "enemies/enemy_rocket_disable.h"

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kLockedOnSeconds = 0.5f;
constexpr float kTurnPerStep = 0.065f;
constexpr float kBlastSeconds = 0.2f;
constexpr float kSmokeSeconds = 1.8f;

}  // namespace

void EnemyRocketDisable::OnCreate() {
    rg = Sibling<Body>();
}

void EnemyRocketDisable::OnEnable() {
    part->Play();
    RocketMesh->SetActive(true);
    Explo->SetActive(false);
    timer = 0;
}

void EnemyRocketDisable::OnDisable() {
    if (Explo) Explo->SetActive(false);
    // Dropped so that a reused rocket does not home on its last target before SetTarget is called.
    target = nullptr;
}

Vec3 EnemyRocketDisable::DirectionToTarget() const {
    return Normalized(Flat(target->Position() - Position()));
}

void EnemyRocketDisable::SetTarget(const Ref<Entity>& enemy) {
    target = enemy;
    if (target) rg->SetVelocity(DirectionToTarget() * fTargetedSpeed);
}

void EnemyRocketDisable::OnFixedUpdate() {
    if (!RocketMesh->IsActiveSelf()) return;
    timer += Time::kFixedStep;
    if (target) {
        // A turn of 1 snaps the heading onto the target. Later steps blend in 6.5 percent, so ten
        // steps close about half of a small error (0.935 to the tenth is 0.51), and a target can
        // sidestep.
        const float turn = timer < kLockedOnSeconds ? 1 : kTurnPerStep;
        const Vec3 heading = Normalized(Lerp(GetEntity().Forward(), DirectionToTarget(), turn));
        GetEntity().SetRotation(LookRotation(heading));
        rg->SetVelocity(heading * fTargetedSpeed);
    }
    if (timer > DisableTime) Start(Explode());
}

void EnemyRocketDisable::OnTriggerEnter(Collider& /*other*/) {
    // The explosion's own contacts arrive here too.
    if (RocketMesh->IsActiveSelf()) Start(Explode());
}

void EnemyRocketDisable::Explotion() {
    rg->SetVelocity(kZero);
    part->Stop();
    Explo->SetActive(true);
    RocketMesh->SetActive(false);
}

Routine EnemyRocketDisable::Explode() {
    const Ref<Collider> blast = Explo->Get<Collider>();
    blast->SetEnabled(true);
    Explotion();
    co_await Seconds(kBlastSeconds);
    blast->SetEnabled(false);
    co_await Seconds(kSmokeSeconds);
    GetEntity().SetActive(false);
}

}  // namespace ember
