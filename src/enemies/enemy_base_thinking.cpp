/*
 * Decides what a monster does between blows: it sleeps, stands idle, chases, wanders or rests, and
 * leaves for the attack states once its target is near enough. SqrDistanceToTarget feeds the
 * decisions and picks a target by aggro when there is none. Idle is the hub: sleep, patrol and
 * rest lead back to it, and it weighs sleep, attack, shot, chase and patrol in that order. A chase
 * steers the agent in timed legs, and fRetryAccumTime carries the wait between shots across Idle
 * and Chase.
 */
#include "enemies/enemy_base.h"
#include "enemies/enemy_spawner.h"
#include "enemies/surroundings.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

// Squared, as are the find range and every distance weighed against them.
constexpr float kWakeSqrRange = 600;
// Multiples of the find range.
constexpr float kPatrolRanges = 1.5f;
// Applied to a squared range, so 4 means twice the distance: with fFindRange at 100, or 10 units,
// it gives up beyond 400, or 20 units.
constexpr float kGiveUpRanges = 4;
constexpr float kLongestChaseDelay = 0.5f;
// Stored in fChaseDeltaTime as time already spent, so that the next RunChaseLeg reports the leg
// over and a fresh destination is set at once.
constexpr float kLegOver = 99999;
// For so long after an attack begins, it gives chase however far its target has gone.
constexpr float kFollowThroughSeconds = 1;
// Idle and far from its target, it thinks of patrolling this often, and then does so one time in two. After each
// thought the count starts again from a random head start.
constexpr float kPatrolThoughtSeconds = 3;
constexpr float kLeastPatrolHeadStart = 0.5f, kMostPatrolHeadStart = 1.5f;
// A patrol ends after this long, or after the shorter time once its way has run out.
constexpr float kLongestPatrolSeconds = 5;
constexpr float kPatrolWithoutWaySeconds = 1;
constexpr float kShortestRestSeconds = 1, kLongestRestSeconds = 3;

// The farther the target, the less often it is worth looking.
float PollSeconds(float sqrDistance) {
    // At the wake range of 600 this gives 0.2 + 0.36 = 0.56 seconds.
    return 0.2f + 0.0006f * sqrDistance;
}

Routine Hesitate(float longest) {
    const float seconds = Random::Range(0.0f, longest);
    if (seconds > 0) co_await Seconds(seconds);
}

}  // namespace

void EnemyBase::Begin_NONE() {
    AnimatorControl->SetEnabled(false);
    collider->SetEnabled(false);
    fFindTime = 0;
    LeaveCombat();
    BillboardHealthBar();
}

Routine EnemyBase::Process_NONE() {
    while (state == State_NONE) {
        if (fFindTime != 0) co_await Seconds(fFindTime);
        const float sqrDistance = SqrDistanceToTarget();
        if (sqrDistance < kWakeSqrRange) {
            LookAtTarget();
            ChangeState(State_Idle);
            co_return;
        }
        fFindTime = PollSeconds(sqrDistance);
        co_await NextFrame();
    }
}

void EnemyBase::End_NONE() {
    AnimatorControl->SetEnabled(true);
    collider->SetEnabled(true);
}

void EnemyBase::Begin_Idle() {
    fFindTime = 0;
    Animate(kIdleCode, NumAnimation_Idle);
}

// A hit reaction or stun that arrives during one of these waits is overwritten by the decision that follows.
Routine EnemyBase::Process_Idle() {
    while (state == State_Idle) {
        if (fFindTime != 0) {
            // The wait is credited before it is served, because Time::Delta below covers a single
            // frame. Without this the three clocks would run slow by the length of the poll.
            fRetryAccumTime += fFindTime;
            fThinkTime += fFindTime;
            fBeginPatrolAccumTime += fFindTime;
            co_await Seconds(fFindTime);
        }
        fThinkTime += Time::Delta();
        fRetryAccumTime += Time::Delta();
        if (!HeroIsInPlay()) {
            co_await NextFrame();
            continue;
        }

        const float sqrDistance = SqrDistanceToTarget();
        fFindTime = PollSeconds(sqrDistance);
        if (sqrDistance > kGiveUpRanges * fFindRange) {
            fChaseDeltaTime = 0;
            ChangeState(State_NONE);
            co_return;
        }
        fBeginPatrolAccumTime += Time::Delta();

        if (InRange(sqrDistance)) {
            co_await Hesitate(fAttackDelay);
            fChaseDeltaTime = kLegOver;
            ChangeState(State_Attack);
            co_return;
        }
        if (CanShoot(sqrDistance)) {
            // The clock restarts before the roll, so a failed roll also costs a full retry wait.
            fRetryAccumTime = 0;
            if (Random::Value() <= fRangeAttackProb) {
                co_await Hesitate(fRangeAttackDelay);
                fChaseDeltaTime = 0;
                ChangeState(State_RangeAttack);
                co_return;
            }
        } else if (sqrDistance < fFindRange || fThinkTime < kFollowThroughSeconds) {
            co_await Hesitate(kLongestChaseDelay);
            obstacle->SetEnabled(false);
            fChaseDeltaTime = kLegOver;
            ChangeState(State_Chase);
            co_return;
        } else if (sqrDistance > kPatrolRanges * fFindRange && fBeginPatrolAccumTime > kPatrolThoughtSeconds) {
            fBeginPatrolAccumTime = Random::Range(kLeastPatrolHeadStart, kMostPatrolHeadStart);
            if (Random::Range(0, 2) == 0) {
                ChangeState(State_Patrol);
                co_return;
            }
        }

        if (bCombating && state == State_Idle) {
            // Reached when no choice above was taken, a failed shot roll included. With table and
            // target dropped, the next SqrDistanceToTarget chooses afresh, and an empty table
            // falls back on the hero.
            aggroTable.clear();
            Target = nullptr;
            LeaveCombat();
        }
        co_await NextFrame();
    }
}

// CanAttak stands last because it may probe for walls; the cheap tests spare that work while the
// shot is not ready or the target is too far.
bool EnemyBase::CanShoot(float sqrDistance) const {
    return bRangeAttack && fRetryAccumTime >= fRetryRangeAttackSec && sqrDistance < fRangeAttackRange &&
           sqrDistance < fRangeAttackMaxRange && CanAttak();
}

void EnemyBase::DrawRanges() {
    fAttackRange = Random::Range(fAttackMinRange, fAttackMaxRange);
    fRangeAttackRange = Random::Range(fRangeAttackMinRange, fRangeAttackMaxRange);
    fRetryRangeAttackSec = Random::Range(fMinRetryRangeAttackSec, fMaxRetryRangeAttackSec);
}

void EnemyBase::Begin_Chase() {
    Animate(kRunCode);
    DrawRanges();
    BillboardHealthBar();
    JoinCombat();
    if (useChampSkill && !bChampSkillProcess) Start(ChampSkillProcess());
}

// The range checks come before the steering, so an attack, a shot or giving up cuts a leg short.
void EnemyBase::Process_Chase() {
    BillboardHealthBar();
    fRetryAccumTime += Time::Delta();
    const float sqrDistance = SqrDistanceToTarget();

    if (InRange(sqrDistance)) return BreakOffChase(State_Attack);
    if (CanShoot(sqrDistance)) {
        fRetryAccumTime = 0;
        if (Random::Value() <= fRangeAttackProb) return BreakOffChase(State_RangeAttack);
    }
    if (sqrDistance > kGiveUpRanges * fFindRange) return BreakOffChase(State_NONE);

    if (!RunChaseLeg()) return;
    if (agent->Status() == PathStatus::Partial) {
        // The path stops short of the target. One time in three it rests, one in three it wanders
        // off, and otherwise it tries another leg.
        const int roll = Random::Range(0, 3);
        if (roll == 0) return StartRest();
        if (roll == 1) return ChangeState(State_Patrol);
    }
    StartChaseLeg();
}

void EnemyBase::BreakOffChase(eEnemyState next) {
    fChaseDeltaTime = 0;
    ChangeState(next);
}

// True once the leg's time is up. Within a leg the destination stays where the target stood when
// it was set, and is renewed only if the path has run out.
bool EnemyBase::RunChaseLeg() {
    fChaseDeltaTime += Time::Delta();
    if (fChaseDeltaTime >= fChaseTime) return true;
    if (!agent->HasPath()) agent->SetDestination(TargetPosition());
    return false;
}

void EnemyBase::StartChaseLeg() {
    fChaseDeltaTime = 0;
    fChaseTime = Random::Range(fChaseMinTime, fChaseMaxTime);
    agent->SetDestination(TargetPosition());
}

void EnemyBase::Begin_Patrol() {
    // The factor stretches the spawn lattice: its first place, (-3, 0, 3), becomes (-4.5, 0, 4.5).
    const auto point = GetValidPointOnNavMesh(Position() + EnemySpawner::GetRandomSpwnPoint() * 1.5f);
    if (!point) return StartRest();
    patrolPostion = *point;
    fPatrolAccumTime = 0;
    BillboardHealthBar();
    LeaveCombat();
}

Routine EnemyBase::Process_Patrol() {
    obstacle->SetEnabled(false);
    // Begin_Patrol goes straight to Rest when it finds no floor, and the agent must then be left
    // alone.
    if (state != State_Patrol) co_return;
    SetFooting(Footing::Walking);
    Animate(kRunCode);
    agent->SetDestination(patrolPostion);
    co_await NextFrame();

    while (state == State_Patrol) {
        fPatrolAccumTime += Time::Delta();
        BillboardHealthBar();
        if (fPatrolAccumTime > kLongestPatrolSeconds ||
            (fPatrolAccumTime > kPatrolWithoutWaySeconds && !agent->HasPath())) {
            agent->Stop();
            ChangeState(State_Idle);
        } else if (agent->Status() == PathStatus::Partial) {
            StartRest();
        }
        co_await NextFrame();
    }
}

// Rest is entered through here because Begin_Rest clears the elapsed time but does not draw the
// length; a bare ChangeState would reuse the last one.
void EnemyBase::StartRest() {
    fRestTime = Random::Range(kShortestRestSeconds, kLongestRestSeconds);
    ChangeState(State_Rest);
}

void EnemyBase::Begin_Rest() {
    Animate(kIdleCode, NumAnimation_Idle);
    fRestAccumTime = 0;
    LeaveCombat();
}

Routine EnemyBase::Process_Rest() {
    while (state == State_Rest) {
        fRestAccumTime += Time::Delta();
        if (fRestTime < fRestAccumTime) ChangeState(State_Idle);
        co_await NextFrame();
    }
}

}  // namespace ember
