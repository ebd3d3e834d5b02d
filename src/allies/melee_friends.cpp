/*
 * Gives two kinds of mercenary their own choice of attack and ties their clips' events to the
 * colliders that hurt. Begin_Attack picks a code and Strike plays it; the events, registered by
 * name in the constructors, then open and close the colliders. Start events are ignored once the
 * mercenary is down, and Disarm closes whatever an interrupted clip left open.
 */
#include "allies/melee_friends.h"

#include "enemies/enemy_health_bar.h"
#include "platform/animation/animator.h"
#include "platform/audio/sound_source.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr int kShieldCode = 21, kWhirlCode = 30, kJumpCode = 40;

}  // namespace

Friend_Knight::Friend_Knight() {
    Handle("StartAttack", &Friend_Knight::StartAttack);
    Handle("EndAttack", &Friend_Knight::EndAttack);
    Handle("StartShieldAttack", &Friend_Knight::StartShieldAttack);
    Handle("EndShieldAttack", &Friend_Knight::EndShieldAttack);
}

void Friend_Knight::OnCreate() {
    FriendBase::OnCreate();
    fAggroRatio = 1.5f;
    // The clock starts at creation, so the first shield blow has to wait out the cooldown too.
    fAccumTimeSA = Time::RealNow();
}

void Friend_Knight::Begin_Attack() {
    const bool mayBash = Time::RealNow() - fAccumTimeSA > fShieldAttackCoolTime;
    // The chance is used up even if the draw then gives a plain blow. With a cooldown of 2, a
    // chance lost at second 10 comes back just after second 12.
    if (mayBash) fAccumTimeSA = Time::RealNow();
    Strike(mayBash && Random::Range(0, 3) != 0 ? kShieldCode : kAttackCode);
}

void Friend_Knight::Swing(SoundSource& sound, Entity& collider) {
    // An event may still arrive after Disarm has run; the collider would then stay on with nothing
    // to close it.
    if (IsDown()) return;
    sound.Play();
    collider.SetActive(true);
}

void Friend_Knight::EndAttack() {  // NOLINT(bugprone-virtual-near-miss): the clip's event
    Coll_NormalAttack->SetActive(false);
}
void Friend_Knight::EndShieldAttack() {
    Coll_ShiledAttack->SetActive(false);
}

void Friend_Knight::Disarm() {
    EndAttack();
    EndShieldAttack();
}

Friend_Barbarian::Friend_Barbarian() {
    Handle("StartAttack", &Friend_Barbarian::StartAttack);
    Handle("EndAttack", &Friend_Barbarian::EndAttack);
    Handle("StartJumpAttack", &Friend_Barbarian::StartJumpAttack);
    Handle("EndJumpAttack", &Friend_Barbarian::EndJumpAttack);
}

void Friend_Barbarian::Begin_Attack() {
    // After a whirl that set `bReWhirlWind` the plain attack is ruled out. A jump leaves the flag
    // set, so special attacks go on until the next whirl clears it.
    if (Random::Range(0, 5) != 0 && !bReWhirlWind) return FriendBase::Begin_Attack();
    const bool jumps = Random::Range(0, 3) == 0;
    if (jumps) sound_JumpAttack->SetActive(true);
    Strike(jumps ? kJumpCode : kWhirlCode);
}

Routine Friend_Barbarian::Process_Attack() {
    // Reads back the code that Begin_Attack played, so the whirl gets its own course while the
    // jump ends with its clip like a plain attack.
    return AnimatorControl->GetInteger("state") == kWhirlCode ? Process_Whirl() : FriendBase::Process_Attack();
}

Routine Friend_Barbarian::Process_Whirl() {
    constexpr float kStandOff = 3, kLegSeconds = 0.7f;
    if (IsDown()) co_return;
    bReWhirlWind = false;
    HealthBar->GetEntity().SetActive(false);
    SetMoveSpeed(0.5f);
    // Strike made it stand still, but the whirl has to travel.
    agent->Resume();
    effect_WhirlWind->SetActive(true);
    // Three legs of 0.7 seconds, each aimed afresh at a point 3 short of the foe. From 10 away it
    // heads 7 forward; from 2 away it backs off by 1. A fall ends the whirl after the current leg.
    for (int leg = 0; leg < 3 && !IsDown(); ++leg) {
        Target = GetTarget();
        if (Target) agent->SetDestination(Target->Position() - kStandOff * Normalized(Target->Position() - Position()));
        co_await Seconds(kLegSeconds);
    }
    TranslateHealthBar();
    bReWhirlWind = Random::Range(0, 2) == 0;
    Disarm();
    SetMoveSpeed(1);
    FinishAttack();
}

void Friend_Barbarian::StartAttack() {
    if (IsDown()) return;
    const int code = AnimatorControl->GetInteger("state");
    if (code == kWhirlCode) coll_WhirlWind->SetActive(true);
    // Keeps the index below within the three effects; the whirl's code stops here as well, its
    // collider already on.
    if (code < kAttackCode || code > kAttackCode + 2) return;
    std::array{effect_Attack01, effect_Attack02, effect_Attack03}[code - kAttackCode]->SetActive(true);
    coll_Normal->SetActive(true);
}

void Friend_Barbarian::EndAttack() {  // NOLINT(bugprone-virtual-near-miss): the clip's event
    coll_Normal->SetActive(false);
    coll_WhirlWind->SetActive(false);
}

void Friend_Barbarian::StartJumpAttack() {
    if (IsDown()) return;
    effect_JumpAttack->SetActive(true);
    coll_JumpAttack->SetActive(true);
}

void Friend_Barbarian::EndJumpAttack() {
    coll_JumpAttack->SetActive(false);
    sound_JumpAttack->SetActive(false);
}

void Friend_Barbarian::Disarm() {
    EndAttack();
    EndJumpAttack();
    effect_WhirlWind->SetActive(false);
}

}  // namespace ember
