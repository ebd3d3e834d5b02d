/*
 * Runs the enemy's behaviour as a state machine with one routine per state. RunState takes a
 * state's steps from the table in StepsOf, calls its begin step, sets its footing, processes it
 * until it is over, calls its end step and has NextState start whatever the state member then
 * holds. Other code changes behaviour merely by writing that member, so a state's routine must
 * watch it and return once it differs. The remaining methods are the steps of single states and
 * the animation helpers they share.
 */
#include <algorithm>
#include <array>

#include "combat/hit_effect_pool.h"
#include "enemies/enemy_base.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {

// A state is processed either by a routine, which ends when the state does, or by one call per frame.
struct EnemyBase::StateSteps {
    std::string_view name;
    Footing footing = Footing::Unchanged;
    void (EnemyBase::*begin)() = nullptr;
    Routine (EnemyBase::*routine)() = nullptr;
    // Called only when routine is null, so each row of the table needs one of the two.
    void (EnemyBase::*eachFrame)() = nullptr;
    void (EnemyBase::*end)() = nullptr;
};

// The enum value is the index into the table, so the rows must stand in the order of eEnemyState,
// and a new state needs its row at the matching place.
const EnemyBase::StateSteps& EnemyBase::StepsOf(eEnemyState value) {
    using E = EnemyBase;
    using enum Footing;
    // clang-format off
    static const std::array<StateSteps, 18> steps{{
        {"State_NONE",   Free,      &E::Begin_NONE,   &E::Process_NONE,   nullptr,            &E::End_NONE},
        {"State_Init",   Unchanged, nullptr,          &E::Process_Init},
        {"State_Idle",   Standing,  &E::Begin_Idle,   &E::Process_Idle},
        {"State_Patrol", Unchanged, &E::Begin_Patrol, &E::Process_Patrol},
        {"State_Chase",  Walking,   &E::Begin_Chase,  nullptr,            &E::Process_Chase},
        {"State_Attack", Standing,  &E::Begin_Attack, &E::Process_Attack},
        {"State_Rest",   Free,      &E::Begin_Rest,   &E::Process_Rest},
        {"State_preHit", Unchanged, nullptr,          &E::Process_preHit},
        {"State_Hit",    Standing,  &E::Begin_Hit,    nullptr,            &E::Process_Hit,    &E::End_Hit},
        {"State_Die",    Free,      &E::Begin_Die,    &E::Process_Die},
        {"State_Stun",   Standing,  &E::Begin_Stun,   nullptr,            &E::Process_Stun,   &E::End_Stun},
        {"State_SpecialAttack01", Standing, &E::Begin_SpecialAttack01, &E::Process_SpecialAttack01, nullptr, &E::End_SpecialAttack01},
        {"State_SpecialAttack02", Standing, &E::Begin_SpecialAttack02, &E::Process_SpecialAttack02, nullptr, &E::EndSpecialAttack},
        {"State_SpecialAttack03", Standing, &E::Begin_SpecialAttack03, &E::Process_SpecialAttack03, nullptr, &E::EndSpecialAttack},
        {"State_SpecialAttack04", Standing, &E::Begin_SpecialAttack04, &E::Process_SpecialAttack04, nullptr, &E::EndSpecialAttack},
        {"State_SpecialAttack05", Standing, &E::Begin_SpecialAttack05, &E::Process_SpecialAttack05, nullptr, &E::EndSpecialAttack},
        {"State_RangeAttack", Standing, &E::Begin_RangeAttack, &E::Process_RangeAttack},
        {"State_HitNHit",     Standing, &E::Begin_HitNHit,     nullptr,   &E::Process_Hit,    &E::End_Hit},
    }};
    // clang-format on
    return steps[static_cast<std::size_t>(value)];
}

std::string_view EnemyBase::StateName(eEnemyState value) {
    return StepsOf(value).name;
}

void EnemyBase::NextState() {
    // A pull ends with its hit reaction, which another state may have overwritten before it began.
    if (pulled && state != State_Hit && state != State_HitNHit) SettleBody();
    Start(StateName(state), RunState(state));
}

Routine EnemyBase::RunState(eEnemyState running) {
    const StateSteps& steps = StepsOf(running);
    if (steps.begin) {
        (this->*steps.begin)();
        if (std::ranges::find(aimedSpecials, running) != aimedSpecials.end()) bLookAtAttacking = true;
        // Gives the animator a frame to take up the code that the begin step set, before the
        // state's processing looks at the clip.
        co_await NextFrame();
    }
    SetFooting(steps.footing);

    if (steps.routine) {
        co_await (this->*steps.routine)();
    } else {
        // If the state was changed during the frame after the begin step, this loop makes no pass
        // and control goes straight to the end step.
        while (state == running) {
            (this->*steps.eachFrame)();
            co_await NextFrame();
        }
    }
    // Death is the last state: no other follows it.
    if (running == State_Die) co_return;

    if (steps.end) (this->*steps.end)();
    // The idle code must show for a frame, or the next reaction would not restart the clip.
    if (running == State_Hit || running == State_HitNHit) co_await NextFrame();
    NextState();
}

// Only records the wish; the running state still finishes its pass and its end step before the
// next one begins. A dead enemy refuses, so a late stun or hit cannot call it back from State_Die.
void EnemyBase::ChangeState(eEnemyState next) {
    if (!IsDead()) state = next;
}

void EnemyBase::SetFooting(Footing footing) {
    if (footing == Footing::Unchanged) return;
    // Off before on: an agent must never meet its own obstacle.
    if (footing != Footing::Walking) agent->SetEnabled(false);
    // Standing blocks the way for others as an obstacle, Walking steers by the agent, and Free
    // leaves both off.
    obstacle->SetEnabled(footing == Footing::Standing);
    if (footing == Footing::Walking) agent->SetEnabled(true);
}

int EnemyBase::Animate(int code, int variants) {
    // Variants of a clip must have consecutive codes that start at the given one. With 0 or 1
    // variants the code is used as it is.
    if (variants > 1) code += Random::Range(0, variants);
    AnimatorControl->SetInteger("state", code);
    return code;
}

Routine EnemyBase::Process_Init() {
    InitVariable();
    AnimatorControl->SetEnabled(true);
    Animate(kIdleCode);
    co_await NextFrame();
    state = State_NONE;
    co_await NextFrame();
}

int EnemyBase::StartSwing(int plainVariants) {
    LookAtTarget();
    BillboardHealthBar();
    JoinCombat();
    // An enemy without skill clips never rolls for one, so its ProbabilitySkill has no effect.
    const bool skill = NumAnimation_Skill > 0 && Random::Value() <= ProbabilitySkill;
    return skill ? Animate(kSkillAttackCode, NumAnimation_Skill) : Animate(kAttackCode, plainVariants);
}

void EnemyBase::Begin_Attack() {
    fThinkTime = 0;
    StartSwing(NumAnimation_Attack);
}

bool EnemyBase::AttackClipEnded() const {
    return AnimatorControl->State().Ended("Attack");
}

Routine EnemyBase::Process_Attack() {
    while (state == State_Attack) {
        fRetryAccumTime += Time::Delta();
        // During a transition the animator may still report the clip it is leaving, so the end is
        // not judged until the blend is over.
        if (!AnimatorControl->InTransition() && AttackClipEnded()) ChangeState(State_Idle);
        co_await NextFrame();
    }
}

Routine EnemyBase::PlayOutAttack(eEnemyState attack, float clipFraction) {
    while (state == attack) {
        if (bLookAtAttacking) LookAtTarget();
        const AnimatorState clip = AnimatorControl->State();
        // The tag is checked as well because normalizedTime belongs to whatever clip is playing,
        // and an idle clip far along would otherwise end the attack at once. With a clipFraction
        // of 0.8 the attack ends when four fifths of its clip have played.
        if (clip.IsTag("Attack") && clip.normalizedTime >= clipFraction) ChangeState(State_Idle);
        co_await NextFrame();
    }
}

void EnemyBase::Begin_RangeAttack() {
    fThinkTime = 0;
    LookAtTarget();
    Animate(kRangeAttackCode);
    BillboardHealthBar();
}

Routine EnemyBase::Process_RangeAttack() {
    return PlayOutAttack(State_RangeAttack);
}

void EnemyBase::BeginSpecialAttack(int code) {
    fThinkTime = 0;
    Animate(code);
    BillboardHealthBar();
}

// Shows the idle code for a frame first, so that the hit code set by Begin_Hit is a change for the
// animator.
Routine EnemyBase::Process_preHit() {
    Animate(kIdleCode);
    co_await NextFrame();
    state = State_Hit;
}

void EnemyBase::Begin_Hit() {
    Animate(kHitCode, NumAnimation_Hit);
}

// Does the same as Begin_Hit. The second state exists so that a hit during a reaction counts as a
// change of state.
void EnemyBase::Begin_HitNHit() {
    Animate(kHitCode, NumAnimation_Hit);
}

void EnemyBase::Process_Hit() {
    if (AnimatorControl->State().Ended("Hit")) ChangeState(State_Idle);
    BillboardHealthBar();
}

void EnemyBase::End_Hit() {
    // Ends a pull, which has left the body loose until now.
    SettleBody();
    Animate(kIdleCode);
}

void EnemyBase::Begin_Stun() {
    fAccumTime_Stun = 0;
    Animate(kIdleCode);
    // An effect that is still held is kept, so a stun never stacks a second one on the body.
    if (!StunEffect) StunEffect = HitEffectPool::Instance()->Play_HitEffect(HitType_Stun, *StatusPostion, true);
}

void EnemyBase::Process_Stun() {
    if (AnimatorControl->State().Ended("Hit")) Animate(kIdleCode);
    fAccumTime_Stun += Time::Delta();
    if (fStunTime < fAccumTime_Stun) ChangeState(State_Idle);
}

// Called both as the stun's end step and by Die, which stops the state routine before it gets
// there. Clearing StunEffect makes a second call harmless and lets the next stun take a new
// effect.
void EnemyBase::End_Stun() {
    if (StunEffect) StunEffect->SetActive(false);
    StunEffect = nullptr;
}

}  // namespace ember
