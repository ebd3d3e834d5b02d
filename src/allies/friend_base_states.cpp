/*
 * Runs a mercenary's behaviour as a chain of routines. A State_ routine sets its state up, waits
 * or decides frame by frame until `state` changes, then calls NextState, which starts the routine
 * for the new value. Idle chooses between following, chasing and attacking; a follow or chase can
 * lead on to an attack, and a finished attack falls back to idle. `Target` and `bDestination`
 * carry what one decision found over to the next. Death lasts until `state` is changed from
 * outside its routine, and the cure ends in idle.
 */
#include "allies/friend_base.h"
#include "allies/mercenary.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "platform/core/draw.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

using State = FriendBase::eFriendState;
constexpr int kDeathCode = 100;

}  // namespace

// Starts the routine for whatever `state` holds now. It is the last step of a State_ routine, so
// the old one ends as the new one begins.
void FriendBase::NextState() {
    switch (state) {
        case State::State_Idle: Start(State_Idle()); break;
        case State::State_Chase: Start(State_Chase()); break;
        case State::State_Follow: Start(State_Follow()); break;
        case State::State_Attack: Start(State_Attack()); break;
        case State::State_Die: Start(State_Die()); break;
        case State::State_Cure: Start(State_Cure()); break;
        case State::State_Hit:
        case State::State_Patrol: Start(State_Hit()); break;
    }
}

Routine FriendBase::WhileIn(State held) {
    // The test comes after the wait, so at least one frame passes even if the state has already
    // changed.
    do co_await NextFrame();
    while (state == held);
}

Routine FriendBase::DecideWhileIn(State held, void (FriendBase::*decide)()) {
    // The lambdas copy `held` and `decide`, as the routine may still run them after this call has
    // returned.
    return DecideWhile([this, held] { return state == held; }, [this, decide] { (this->*decide)(); },
                       [this] { TranslateHealthBar(); });
}

Routine FriendBase::State_Idle() {
    StandStill();
    PlayCode(kIdleCode);
    TranslateHealthBar();
    co_await NextFrame();
    co_await Process_Idle();
    NextState();
}

Routine FriendBase::Process_Idle() {
    co_await NextFrame();
    while (state == State::State_Idle) {
        TranslateHealthBar();  // The crowd may nudge it.
        if (!HeroRests()) {
            const float toHero = SqrDistanceTo(Hero::Instance()->Position());
            // Too far from the hero it follows whatever is near; within reach a foe comes first.
            if (toHero > fMaxFollowRange) {  // NOLINT(bugprone-branch-clone)
                state = State::State_Follow;
            } else if (Target = GetTarget(); Target) {
                // A foe out of range is chased. One in range but behind a wall sends it to follow
                // instead, which keeps it moving towards its place by the hero until a line opens.
                state = SqrDistanceTo(Target->Position()) > fAttackRange ? State::State_Chase
                        : CanAttack(*Target)                             ? State::State_Attack
                                                                         : State::State_Follow;
            } else if (toHero > fRestRange || ShouldStepAside(Hero::Instance()->GetAroundPoint(nPosition))) {
                state = State::State_Follow;
            }
        }
        // Once a new state is chosen, the wait is skipped so that its routine starts in this same
        // frame.
        if (state == State::State_Idle) co_await NextFrame();
    }
}

Routine FriendBase::State_Follow() {
    StartFollowing();
    co_await DecideWhileIn(State::State_Follow, &FriendBase::Process_Follow);
    NextState();
}

// Arrival is tested first, then foes, and walking on is what remains. The order lets it settle
// before it looks for a fight; idle then looks for foes again.
void FriendBase::Process_Follow() {
    const float toHero = SqrDistanceTo(Hero::Instance()->Position());
    // A place farther out than the inner range is reached without ever coming within it.
    const auto arrived = [&] {
        return toHero <= fMinFollowRange || StandsAt(FreePlace(Hero::Instance()->GetAroundPoint(nPosition)));
    };
    if (bDestination && HasStepped() && arrived()) {
        bDestination = false;
        RestAt(toHero);
        state = State::State_Idle;
        return;
    }
    const bool mayEngage = toHero < fMaxFollowRange;
    if (mayEngage) Target = GetTarget();
    // `Target` is refreshed only within the follow range. Farther out it may still hold an earlier
    // foe, which must not be acted on, hence the second test of `mayEngage`.
    if (mayEngage && Target) {
        if (SqrDistanceTo(Target->Position()) > fAttackRange) {
            state = State::State_Chase;
            return;
        }
        if (CanAttack(*Target)) {
            state = State::State_Attack;
            bDestination = false;
            return;
        }
    }
    CatchUp(toHero);
    // Set anew on each pass that gets here, because the hero moves and the free place moves along.
    // A foe in range but behind a wall also ends up here.
    agent->SetDestination(FreePlace(Hero::Instance()->GetAroundPoint(nPosition)));
    bDestination = true;
}

Routine FriendBase::State_Chase() {
    StartChasing();
    co_await DecideWhileIn(State::State_Chase, &FriendBase::Process_Chase);
    NextState();
}

void FriendBase::Process_Chase() {
    // Must come first, since the other branches read `Target`. Idle then looks for a new one.
    // Unlike idle, a chase with a wall in the way goes on closing in.
    if (TargetIsGone())
        state = State::State_Idle;
    else if (SqrDistanceTo(Target->Position()) < fAttackRange && CanAttack(*Target))
        state = State::State_Attack;
    else
        agent->SetDestination(Target->Position());
}

Routine FriendBase::State_Attack() {
    Begin_Attack();
    co_await NextFrame();
    co_await Process_Attack();
    // Also runs when the attack was cut short, for instance by a fall, because Process_Attack
    // returns on a change of state as well as at the clip's end.
    End_Attack();
    NextState();
}

void FriendBase::Begin_Attack() {
    Strike(kAttackCode + Random::Range(0, nNumAttack));
}

void FriendBase::Strike(int code) {
    StandStill();
    LookAt(Target);
    PlayCode(code);
    TranslateHealthBar();
}

Routine FriendBase::Process_Attack() {
    while (state == State::State_Attack) {
        if (AttackClipEnded()) FinishAttack();
        co_await NextFrame();
    }
}

void FriendBase::FinishAttack() {
    // A mercenary may fall while its attack is still running. Writing idle then would put it back
    // on its feet without a cure.
    if (!IsDown()) state = State::State_Idle;
}

Routine FriendBase::State_Die() {
    Begin_Die();
    co_await WhileIn(State::State_Die);
    NextState();
}

void FriendBase::Begin_Die() {
    TranslateHealthBar();
    // The death clip replaces the attack clip, whose end event may then never come to switch the
    // colliders off.
    Disarm();
    agent->SetEnabled(false);
    Mercenary::Instance()->ResetNeedCure();
    PlayCode(kDeathCode);
}

Routine FriendBase::State_Cure() {
    co_await NextFrame();
    co_await Process_Cure();
    NextState();
}

// The steps take about 1.7 seconds, and until the last of them the state stays State_Cure, so
// IsDown holds. The agent is enabled before idle is set because the next states steer with it. The
// collider follows a frame later, when the mercenary no longer counts as down.
Routine FriendBase::Process_Cure() {
    co_await Seconds(0.01f);
    RevealEffect->SetActive(true);
    co_await Seconds(0.7f);
    SetHP(stat.fMaxHP);
    PlayCode(kIdleCode);
    co_await Seconds(1);
    agent->SetEnabled(true);
    state = State::State_Idle;
    co_await NextFrame();
    Sibling<Collider>()->SetEnabled(true);
}

// Also runs State_Patrol. Nothing enters either of them yet.
Routine FriendBase::State_Hit() {
    TranslateHealthBar();
    // The state is passed by value, so the wait holds for whichever of the two states started this
    // routine.
    co_await WhileIn(state);
    NextState();
}

Ref<Entity> FriendBase::GetRandomTarget() const {
    const auto& enemies = Hero::Instance()->CombatEnemies;
    if (enemies.empty()) return nullptr;
    const Ref<EnemyBase>& drawn = DrawFrom(enemies);
    // An entry of the list may itself be empty, so callers must expect null even while there are
    // enemies.
    return drawn ? Ref(drawn->GetEntity()) : nullptr;
}

// One line from the weapon hand and one from above the head.
bool FriendBase::CanAttack(const Entity& target) const {
    const Vec3 from = Position(), to = target.Position();
    const float length = Distance(from, to);
    // Both lines must be free: a low wall stops the first even where the second passes over it.
    return !IsWallBetween(from + kUp + GetEntity().Right(), to + kUp, length) &&
           !IsWallBetween(from + 2.0f * kUp, to + 2.0f * kUp, length);
}

}  // namespace ember
