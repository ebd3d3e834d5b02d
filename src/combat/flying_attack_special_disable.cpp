/*
 * Runs a burning patch on two clocks that StartSkill sets going together. The routines wait a
 * second, light the fire and pulse the damage collider, while OnUpdate stops the particles at the
 * end. That stop ends the pulsing, after which the entity switches itself off. StartSkill must
 * follow OnEnable, which puts the patch back to idle.
 */
#include "combat/flying_attack_special_disable.h"

#include "platform/render/fader.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kFireEndSeconds = 4.5f;
constexpr float kPulseSeconds = 0.12f;

}  // namespace

void FlyingAttackSpecialDisable::StartSkill(bool bEffect, float fScale) {
    bEnd = false;
    // Counted from StartSkill, so the first second is included: the fire burns for about 3.5 of
    // the 4.5 seconds.
    fTime = kFireEndSeconds;
    fAccumTime = 0;
    ExploEffect->SetActive(bEffect);
    Scale->SetLocalScale({fScale, fScale, 1});
    Start(_StartSkill());
}

void FlyingAttackSpecialDisable::OnEnable() {
    Coll->SetActive(false);
    ExploEffect->SetActive(false);
    bEnd = true;
}

void FlyingAttackSpecialDisable::OnUpdate() {
    if (bEnd) return;
    fAccumTime += Time::Delta();
    if (fAccumTime <= fTime) return;
    bEnd = true;
    FireParticle->Stop();
}

Routine FlyingAttackSpecialDisable::_StartSkill() {
    for (const Ref<Fader>& fader : GetEntity().GetAllInChildren<Fader>()) fader->Restart();
    co_await Seconds(1);
    FireParticle->Play();
    Start(CollCorutine());
}

Routine FlyingAttackSpecialDisable::CollCorutine() {
    while (FireParticle->IsPlaying()) {
        co_await Seconds(kPulseSeconds);
        Coll->SetActive(true);
        co_await Seconds(kPulseSeconds);
        Coll->SetActive(false);
    }
    co_await Seconds(0.5f);
    GetEntity().SetActive(false);
}

}  // namespace ember
