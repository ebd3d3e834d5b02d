/*
 * Runs the porter as a chain of routines, one for each state. A decision only writes `state`; the
 * running routine then ends its loop and NextState starts the routine of the new state. The base
 * porter rests near the hero and follows, while Porter_Adv01 puts a search for loot before both
 * decisions. An errand runs through Fetch and always hands over to idling.
 */
#include "allies/porter_base.h"

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/drop_item_disable.h"
#include "items/fotune_effect_disable.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

using State = PorterBase::ePorterState;
// A squared distance, as SqrDistanceTo gives it: 1.5 is a reach of about 1.22 m.
constexpr float kSqrReach = 1.5f;
constexpr int kFollowPoint = 0;  // 2 m to the hero's side

// An empty reference does not fit, so the errand also ends when the coin has ceased to exist.
bool CanBeFetched(const Ref<FotuneEffectDisable>& fortune) {
    return fortune && fortune->GetEntity().IsActive() && fortune->isHeroColl();
}
bool IsHidden(const Ref<DropItemDisable>& drop) {
    return drop && drop->GetEntity().IsActive() && !drop->CheckItemNameVisable();
}

// Takes the first match in the list's order, not the nearest one.
template <class T>
Ref<T> FirstOf(const std::vector<Ref<T>>& list, bool (*fits)(const Ref<T>&)) {
    const auto found = std::ranges::find_if(list, fits);
    return found == list.end() ? nullptr : *found;
}

}  // namespace

void PorterBase::Warp(Vec3 position) {
    targetFotune = nullptr;
    targetDropItem = nullptr;
    agent->Warp(position);
    // The old state's routine has to end before NextState starts another, or two of them would
    // steer the agent and write `state` together.
    StopAllRoutines();
    state = State::State_Idle;
    NextState();
}

void PorterBase::LetGather(bool gathers) {
    if (Record().nPorterType != _CharacterInfo::kUpgradedPorter) return;
    if (const auto collector = Sibling<Collider>()) collector->SetEnabled(gathers);
}

void PorterBase::Stop() {
    Halt();
    state = State::State_Idle;
}

void PorterBase::NextState() {
    switch (state) {
        case State::State_Idle: Start(State_Idle()); break;
        case State::State_Follow: Start(State_Follow()); break;
        case State::State_GoFotune: Start(Fetch(&PorterBase::Begin_GoFotune, &PorterBase::Process_GoFotune)); break;
        case State::State_GoDropItem:
            Start(Fetch(&PorterBase::Begin_GoDropItem, &PorterBase::Process_GoDropItem));
            break;
    }
}

Ref<FotuneEffectDisable> PorterBase::GetTargetFotune() {
    return FirstOf(Gamemanager::Instance()->DropFotunes, CanBeFetched);
}
Ref<DropItemDisable> PorterBase::GetTargetDropItem() {
    return FirstOf(Gamemanager::Instance()->DropItems, IsHidden);
}

Routine PorterBase::State_Idle() {
    Begin_Idle();
    while (state == State::State_Idle) {
        // The wait comes before the decision, so idling lasts at least one frame. While the hero
        // rests, nothing is decided.
        co_await NextFrame();
        if (!HeroRests()) Process_Idle();
    }
    NextState();
}

void PorterBase::Begin_Idle() {
    StandStill();
    PlayCode(kIdleCode);
}

void PorterBase::Process_Idle() {
    const Hero& hero = *Hero::Instance();
    if (SqrDistanceTo(hero.Position()) > fMaxFollowRange || ShouldStepAside(hero.GetAroundPoint(kFollowPoint)))
        state = State::State_Follow;
}

Routine PorterBase::State_Follow() {
    StartFollowing();
    co_await FollowSteps();
    NextState();
}

Routine PorterBase::FollowSteps() {
    return DecideWhile([this] { return state == State::State_Follow; }, [this] { Process_Follow(); });
}

// Following begins beyond fMaxFollowRange and ends within fMinFollowRange. The exchange stands
// last in the condition, so bDestination is cleared only once the porter is near and has stepped.
void PorterBase::Process_Follow() {
    const float toHero = SqrDistanceTo(Hero::Instance()->Position());
    if (toHero <= fMinFollowRange && HasStepped() && std::exchange(bDestination, false)) {
        state = State::State_Idle;
        return;
    }
    CatchUp(toHero);
    agent->SetDestination(FreePlace(Hero::Instance()->GetAroundPoint(kFollowPoint)));
    bDestination = true;
}

void PorterBase::Begin_GoFotune() {
    if (targetFotune) SetOut(targetFotune->Position());
}
void PorterBase::Begin_GoDropItem() {
    if (targetDropItem) SetOut(targetDropItem->Position());
}

// At the pace that following last set.
void PorterBase::SetOut(Vec3 towards) {
    agent->Resume();
    agent->SetDestination(towards);
    PlayCode(kMoveCode);
}

// The frame of both errands: set out, run the errand to its end, stand for half a second, forget
// the targets and idle. The errands' loops test their target and not `state`, so writing `state`
// does not cut them short.
Routine PorterBase::Fetch(void (PorterBase::*begin)(), Routine (PorterBase::*errand)()) {
    (this->*begin)();
    co_await NextFrame();
    co_await (this->*errand)();
    StandStill();
    PlayCode(kIdleCode);
    co_await Seconds(0.5f);
    targetFotune = nullptr;
    targetDropItem = nullptr;
    state = State::State_Idle;
    NextState();
}

// Coming near makes the coin fly to the hero, which ends the errand.
Routine PorterBase::Process_GoFotune() {
    while (CanBeFetched(targetFotune)) {
        // Set anew each frame, so the porter keeps up with a coin that moves.
        agent->SetDestination(targetFotune->Position());
        co_await NextFrame();
    }
}

Routine PorterBase::Process_GoDropItem() {
    while (IsHidden(targetDropItem)) {
        // At a squared distance of 1.6 it still walks; at 1.4 it renews the contact, and tries
        // again after the pause if the item is still there.
        if (SqrDistanceTo(targetDropItem->Position()) >= kSqrReach) {
            agent->SetDestination(targetDropItem->Position());
        } else if (const Ref<Collider> trigger = targetDropItem->ItemColl; trigger->IsTrigger()) {
            // Switching it on anew makes a fresh contact, which sells the item.
            trigger->SetEnabled(false);
            trigger->SetEnabled(true);
            co_await Seconds(0.1f);
        }
        co_await NextFrame();
    }
}

void Porter_Basic::Begin_Idle() {
    PorterBase::Begin_Idle();
    WaitForNextFidget();
}

void Porter_Basic::Process_Idle() {
    PorterBase::Process_Idle();
    // The base may just have decided to follow. Going on would play an idle animation over that.
    if (state != State::State_Idle) return;
    fAccumIdle2Time += Time::Delta();
    if (fAccumIdle2Time <= fIdle2Time) return PlayCode(kIdleCode);
    // Sent in a single pass: the time starts again at 0, so the next pass returns to kIdleCode.
    // With a wait of 4 s, the first pass beyond 4 s fidgets.
    PlayCode(Random::Range(1, 4));
    WaitForNextFidget();
}

void Porter_Basic::WaitForNextFidget() {
    fIdle2Time = Random::Range(2.5f, 6.0f);
    fAccumIdle2Time = 0;
}

// The base decision runs only without an errand, since it could overwrite the errand's state with
// following.
void Porter_Adv01::Process_Idle() {
    if (!FindErrand()) PorterBase::Process_Idle();
}

void Porter_Adv01::Process_Follow() {
    if (!FindErrand()) PorterBase::Process_Follow();
}

bool Porter_Adv01::FindErrand() {
    targetDropItem = GetTargetDropItem();
    targetFotune = GetTargetFotune();
    if (!targetDropItem && !targetFotune) return false;
    // A hidden item goes before a coin. Fetch forgets both targets at the end, so the coin is
    // found again by a later decision.
    state = targetDropItem ? State::State_GoDropItem : State::State_GoFotune;
    return true;
}

}  // namespace ember
