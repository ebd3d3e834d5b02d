/*
 * Drives an escort through idling, chasing, following and attacking, one routine at a time.
 * Decisions only assign the state; the running routine sees the change, ends, and calls NextState,
 * which starts the routine of the new state. Idling decides every frame, chasing and following at
 * the follower's waiting interval. Stop leaves the chain broken until NextState is called again,
 * as Summon does.
 */
#include "allies/escort.h"

#include "hero/hero.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

using State = Escort::eSummonState;
// Every this many square metres between an escort and its place add its own pace once more, up to three times more:
// a gentler catch-up than the mercenaries' (Follower::CatchUp).
constexpr float kSqrCatchUpStep = 300;
constexpr float kMostExtraPace = 3;

}  // namespace

void Escort::Summon() {
    GetEntity().SetActive(true);
    // Without this, an escort summoned while in play would run two chains of states side by side.
    StopAllRoutines();
    const Vec3 lift = kUp * 0.3f, hero = Hero::Instance()->Position();
    const Vec3 outward = Normalized(Place() - hero);
    const auto wall = Physics::Raycast(hero + lift, outward, 3, MaskOf({"Wall"}));
    agent->Warp(wall ? wall->point + outward * 5.0f - lift : Place());
    SetMoveSpeed(1);
    state = State::State_Idle;
    NextState();
}

void Escort::Stop() {
    if (!agent) return;
    Halt();
    state = State::State_Idle;
}

void Escort::NextState() {
    switch (state) {
        case State::State_Idle: Start(State_Idle()); break;
        case State::State_Chase: Start(State_Chase()); break;
        case State::State_Follow: Start(State_Follow()); break;
        case State::State_Attack: Start(State_Attack()); break;
    }
}

bool Escort::CanAttack(const Entity& target) const {
    return !IsWallBetween(Position() + kUp, target.Position() + kUp, Distance(Position(), target.Position()));
}

Vec3 Escort::FormationPoint() const {
    return Hero::Instance()->GetAroundPoint(nPostion);
}

Vec3 Escort::Place() const {
    return FreePlace(FormationPoint());
}

Routine Escort::DecideWhileIn(State held, void (Escort::*decide)()) {
    return DecideWhile([this, held] { return state == held; }, [this, decide] { (this->*decide)(); });
}

Routine Escort::State_Idle() {
    StandStill();
    PlayCode(kIdleCode);
    co_await NextFrame();
    while (state == State::State_Idle) {
        co_await NextFrame();
        if (!HeroRests()) Process_Idle();
    }
    NextState();
}

void Escort::Process_Idle() {
    const float toPlace = SqrDistanceTo(Place());
    // Left as a lambda because stepping aside costs wall and floor probes, needed only when no
    // enemy is engaged. With ranges of 10 and 100, a squared distance of 50 leads to a follow only
    // if Engage fails, while 120 does so at once.
    const auto unsettled = [&] { return toPlace > fMinFollowRange || ShouldStepAside(FormationPoint()); };
    if (toPlace > fMaxFollowRange || (!Engage() && unsettled())) state = State::State_Follow;
}

bool Escort::Engage() {
    Target = GetTarget();
    if (!Target) return false;
    const bool inRange = SqrDistanceTo(Target->Position()) <= fAttackRange;
    // An enemy in range but behind cover is passed over with the state unchanged. One out of range
    // is not tested, since the chase will change the line of sight.
    if (inRange && !CanAttack(*Target)) return false;
    state = inRange ? State::State_Attack : State::State_Chase;
    return true;
}

Routine Escort::State_Chase() {
    Begin_Chase();
    co_await DecideWhileIn(State::State_Chase, &Escort::Process_Chase);
    NextState();
}

void Escort::Process_Chase() {
    if (TargetIsGone())
        state = State::State_Idle;
    else if (SqrDistanceTo(Target->Position()) < fAttackRange)
        state = State::State_Attack;
    else
        agent->SetDestination(Target->Position());
}

Routine Escort::State_Follow() {
    Begin_Follow();
    co_await DecideWhileIn(State::State_Follow, &Escort::Process_Follow);
    NextState();
}

void Escort::Process_Follow() {
    const float toPlace = SqrDistanceTo(Place());
    // The exchange stands last so that the flag is cleared only when the follow really ends. An
    // escort that has not set out yet falls through, gets a destination, and can end the follow at
    // a later decision.
    if (toPlace <= fMinFollowRange && HasStepped() && std::exchange(bDestination, false)) {
        state = State::State_Idle;
    } else if (toPlace < fMaxFollowRange && Engage()) {
        if (state == State::State_Attack) bDestination = false;
    } else {
        // At a squared distance of 300 the pace is doubled; from 900, or 30 metres, it stays at
        // four times.
        SetMoveSpeed(1 + std::min(toPlace / kSqrCatchUpStep, kMostExtraPace));
        agent->SetDestination(Place());
        bDestination = true;
    }
}

Routine Escort::State_Attack() {
    Begin_Attack();
    co_await NextFrame();
    co_await Process_Attack();
    // Process_Attack has to have changed the state by now, or another attack begins.
    NextState();
}

}  // namespace ember
