/*
 * Applies the side effects that a blow carries besides damage: slowing, stunning, knocking back
 * and pulling. SetDebuff picks the effect from the hit's debuffType. Slows and knockbacks run as
 * timed routines beside the enemy's state, while stuns and pulls work through the state itself.
 * Throws and pulls both loosen the body for physics, and SettleBody must follow to hand it back.
 */
#include <algorithm>

#include "enemies/enemy_base.h"
#include "enemies/surroundings.h"
#include "game/record/my_info.h"
#include "hero/hero_weapon_info.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kThrowSeconds = 0.3f;

// Rises from 0 to 1 as a squared distance grows to `full`.
float Ramp(float sqrDistance, float full) {
    return std::min(sqrDistance / full, 1.0f);
}

}  // namespace

void EnemyBase::SetDebuff(const HeroWeaponInfo& hit) {
    if (stat.fDebuffResist == 1) return;
    const float fromHero = SqrDistance(Position(), HeroPosition());
    switch (hit.debuffType) {
        case DeBuffType_Slow: ApplySlow(hit); break;
        case DeBuffType_Stun:
            ChangeState(State_Stun);
            fStunTime = hit.fStunTime + hit.fAddStunTime;
            break;
        // The push fades with distance: at a squared distance of 25 the ramp is 25 / 50, so half
        // the force is left, and from 50 on none. The reverse kind grows instead and is full from
        // 13 on.
        case DeBuffType_NuckbackByDistance: KnockBack(hit.fNuckBackForce * (1 - Ramp(fromHero, 50))); break;
        case DeBuffType_NuckbackByDistance_Reverse: KnockBack(hit.fNuckBackForce * Ramp(fromHero, 13)); break;
        case DeBuffType_NuckbackConstat: KnockBack(hit.fNuckBackForce); break;
        case DeBuffType_Magnet: PullTo(hit.Position(), hit.fNuckBackForce); break;
        case DeBuffType_SlowAndNuckback:
            ApplySlow(hit);
            KnockBack(hit.fNuckBackForce);
            break;
        case DeBuffType_NONE:
        case DeBuffType_Frost: break;
    }
}

void EnemyBase::ApplySlow(const HeroWeaponInfo& hit) {
    if (Random::Value() > Record().stat.fColdEffectProb * 0.01f) return;
    // A second slow only restarts the clock of the first, whose factor and length stay in force.
    // Starting another routine would take the slowed speeds for the normal ones and restore those
    // at the end.
    if (isDebuf_Slow)
        fSlowAccumTime = 0;
    else
        Start(Debuf_Slow(hit.fSlowRatio, hit.fSlowTime + hit.fSlowAddTime));
}

Routine EnemyBase::Debuf_Slow(float factor, float seconds) {
    const float moveSpeed = AnimatorControl->GetFloat("MoveSpeed");
    const float attackSpeed = AnimatorControl->GetFloat("AttackSpeed");
    const float agentSpeed = agent->speed;
    const auto scaleSpeeds = [&](float by) {
        AnimatorControl->SetFloat("MoveSpeed", moveSpeed * by);
        AnimatorControl->SetFloat("AttackSpeed", attackSpeed * by);
        agent->speed = agentSpeed * by;
    };

    isDebuf_Slow = true;
    scaleSpeeds(factor);
    SetShader(ColdShader);
    while (fSlowAccumTime < seconds) {
        fSlowAccumTime += Time::Delta();
        co_await NextFrame();
    }
    fSlowAccumTime = 0;
    isDebuf_Slow = false;
    scaleSpeeds(1);
    RestoreShaders();
}

void EnemyBase::KnockBack(float force) {
    // A kinematic body is at rest and can be thrown. One that is already loose gets no further
    // force, only a fresh kThrowSeconds before ApplyRagdoll settles it.
    if (rg->IsKinematic())
        Start(ApplyRagdoll(Normalized(Position() - HeroPosition()) * force));
    else
        fAccumTimeRagdoll = 0;
}

Routine EnemyBase::ApplyRagdoll(Vec3 force) {
    LoosenBody();
    rg->AddForce(force);
    fAccumTimeRagdoll = 0;
    for (bool over = false; !over;) {
        fAccumTimeRagdoll += Time::Delta();
        over = fAccumTimeRagdoll > kThrowSeconds;
        BillboardHealthBar();
        co_await NextFrame();
    }
    BillboardHealthBar();
    SettleBody();
}

void EnemyBase::PullTo(Vec3 centre, float force) {
    LoosenBody();
    pulled = true;
    const Vec3 toCentre = centre - Position();
    // The pull weakens near the centre: at distance 1 it has a tenth of its force, and from a
    // squared distance of 10 on all of it.
    rg->AddForce(Normalized(toCentre) * force * Ramp(SqrLength(toCentre), 10));
    // No timer ends a pull. End_Hit settles the body when this reaction is over.
    ChangeState(State_Hit);
}

void EnemyBase::LoosenBody() {
    GetEntity().SetLayer(nRagdollLayer);
    rg->SetKinematic(false);
    rg->SetGravity(true);
}

void EnemyBase::SettleBody() {
    pulled = false;
    GetEntity().SetLayer(nEnemyLayer);
    rg->SetKinematic(true);
    rg->SetGravity(false);
}

}  // namespace ember
