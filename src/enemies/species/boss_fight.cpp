/*
 * Chooses what a boss does next, from the tactics of its current phase. Idle passes and chase
 * steps both add frame time to fSkillAccumTime, let the species' Interrupt choose first, then
 * throw the phase's die for a special attack, and otherwise go by distance. An attack whose clip
 * has ended returns to idle, where the choice starts again. Before the first sighting the boss
 * only approaches, and none of this applies while it idles.
 */
#include <algorithm>

#include "enemies/species/boss.h"
#include "enemies/surroundings.h"
#include "platform/core/draw.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/time.h"

namespace ember {

const Boss::Tactics& Boss::CurrentTactics() const {
    // PhaseState_03 reads the third entry, plan[2]. PhaseState_00 is raised to 1, so it shares the
    // first phase's tactics instead of asking for index -1.
    return plan.at(std::max(static_cast<int>(phaseState), 1) - 1);
}

bool Boss::StartsRaging() {
    if (phaseState != PhaseState_03 || bRage) return false;
    bRage = true;
    return true;
}

bool Boss::RagesWith(eEnemyState outburst) {
    if (!StartsRaging()) return false;
    ChangeState(outburst);
    return true;
}

Boss::eEnemyState Boss::Throw(const TimedDie& die) {
    // The clock must pass the die's time: with 3 seconds, nothing is thrown at 3.0. A throw
    // restarts the clock even when it draws kPass, so a pass costs a whole further wait.
    if (die.faces.empty() || fSkillAccumTime <= die.seconds) return kPass;
    fSkillAccumTime = 0;
    return DrawFrom(die.faces);
}

Routine Boss::Process_Idle() {
    while (state == State_Idle) {
        const float sqrDistance = SqrDistanceToTarget();
        // Waits inside Approach and Decide are not counted, as a pass adds a single frame's time.
        fSkillAccumTime += Time::Delta();
        if (phaseState == PhaseState_00)
            co_await Approach(sqrDistance);
        else if (!Interrupt(State_Idle))
            co_await Decide(sqrDistance);
        co_await NextFrame();
    }
}

// Until it first sights its target, it walks towards the hero: it runs as it does in a chase, or stands where its way
// ends short of him.
Routine Boss::Approach(float sqrDistance) {
    constexpr float kArrived = 0.5f;
    co_await Seconds(0.1f);
    if (sqrDistance >= fFindRange) {
        SetFooting(Footing::Walking);
        const bool underway = agent->SetDestination(HeroPosition()) && agent->RemainingDistance() > kArrived;
        Animate(underway ? kRunCode : kIdleCode);
    } else if (phaseState == PhaseState_00) {
        // The phase is tested again after the wait above, so one that has moved on meanwhile is
        // not set back to the first.
        phaseState = PhaseState_01;
    }
}

Routine Boss::Decide(float sqrDistance) {
    const Tactics& tactics = CurrentTactics();
    if (const eEnemyState special = Throw(tactics.whileIdle); special != kPass && bCombating) {
        BreakOffChase(special);
    } else if (InRange(sqrDistance)) {
        ChangeState(DrawFrom(tactics.inRange));
        JoinCombat();
    } else if (sqrDistance < fFindRange) {
        if (tactics.longestChaseDelay > 0) co_await Seconds(Random::Range(0.0f, tactics.longestChaseDelay));
        obstacle->SetEnabled(false);
        ChangeState(State_Chase);
        JoinCombat();
    } else if (agent->IsEnabled()) {
        // Out of its sight it waits where it is, also when it lost him on the walk that brought it near.
        SetFooting(Footing::Standing);
        Animate(kIdleCode, NumAnimation_Idle);
    }
}

void Boss::Begin_Chase() {
    EnemyBase::Begin_Chase();
    // Time gathered while idle must not bring on the first throw of the chase.
    fSkillAccumTime = 0;
}

void Boss::Process_Chase() {
    BillboardHealthBar();
    const float sqrDistance = SqrDistanceToTarget();
    fSkillAccumTime += Time::Delta();
    if (Interrupt(State_Chase)) return;

    if (const eEnemyState special = Throw(CurrentTactics().whileChasing); special != kPass)
        BreakOffChase(special);
    else if (InRange(sqrDistance))
        BreakOffChase(State_Attack);
    else if (RunChaseLeg())
        StartChaseLeg();
}

Routine Boss::Process_Attack() {
    while (state == State_Attack) {
        // Time spent striking counts towards the next special attack.
        fSkillAccumTime += Time::Delta();
        if (AttackClipEnded()) ChangeState(State_Idle);
        co_await NextFrame();
    }
}

}  // namespace ember
