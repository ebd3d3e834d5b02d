#include "allies/follower.h"

#include "allies/drone_base.h"
#include "allies/friend_base.h"
#include "allies/porter_base.h"
#include "allies/summon_base.h"
#include "enemies/enemy_base.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

float Varied(float range) {
    return range + Random::Range(-0.2f * range, 0.2f * range);
}
float RollWait() {
    return Random::Range(0.1f, 0.2f);
}

// A body's half width and a little: nearer than this, two bodies or a body and the hero show through each other.
constexpr float kSqrBodySpace = 1.4f * 1.4f;
// Off the floor by more than this, a point lies in a wall or past the floor's edge.
constexpr float kOffFloor = 0.6f;
constexpr float kTurnDegrees[] = {0, 30, -30, 60, -60, 90, -90, 120, -120, 150, -150, 180};
// Where a corner leaves no room at the point's own distance from the hero, a ring half as far again.
constexpr float kReaches[] = {1, 1.5f};
// Nearer its place than this, a follower has come to it.
constexpr float kAtPlace = 0.5f;
// How far the hero may step from one that rests beyond the inner follow range before it sets out again.
constexpr float kRestStep = 1;
// Every this many square metres between a follower and the hero add its own pace once more, up to four times more.
constexpr float kSqrCatchUpStep = 210;
constexpr float kMostExtraPace = 4;
// The height of a body's middle, at which walls and props are met.
const Vec3 kWaist = kUp * 0.5f;

// The hero's other company: the party, the porter, the summons and the drone, where they stand.
std::vector<Vec3> CompanyBesides(const Follower& self) {
    std::vector<Vec3> places;
    const auto add = [&](const Follower* other) {
        if (other && other != &self && other->GetEntity().IsActive()) places.push_back(other->Position());
    };
    if (const auto manager = Gamemanager::Instance()) {
        for (const Ref<FriendBase>& member : manager->listFriend) add(member.Get());
        add(manager->porter.Get());
    }
    for (const Ref<SummonBase>& summon : Hero::Instance()->summons_Omni) add(summon.Get());
    add(Hero::Instance()->drone.Get());
    return places;
}

enum class Spot { Open, Taken, Blocked };

Spot Judge(Vec3 hero, Vec3 point, const std::vector<Vec3>& company) {
    static const LayerMask walls = MaskOf({"Wall"});
    const Vec3 way = Flat(point - hero);
    if (Physics::Raycast(hero + kWaist, way, Length(way) + kOffFloor, walls)) return Spot::Blocked;
    const auto floor = Navigation::Sample(point, kOffFloor);
    if (!floor || SqrDistance(Flat(*floor), Flat(point)) > kOffFloor * kOffFloor) return Spot::Blocked;
    const bool taken =
        std::ranges::any_of(company, [&](Vec3 other) { return SqrDistance(Flat(other), Flat(point)) < kSqrBodySpace; });
    return taken ? Spot::Taken : Spot::Open;
}

}  // namespace

void Follower::OnCreate() {
    AnimatorControl = Sibling<Animator>();
    // The events live in the clips (assets/models/allies/); each kind binds its handlers when it is made.
    if (AnimatorControl) AnimatorControl->AnswersAllEvents();
    agent = Sibling<NavAgent>();
    fInitAgentSpeed = agent->speed;
    fInitAttackRange = fAttackRange;
    fInitMaxFollowRange = fMaxFollowRange;
    fInitMinFollowRange = fMinFollowRange;
    RollFollowRanges();
    fAttackRange = Varied(fInitAttackRange);
}

void Follower::RollFollowRanges() {
    fMaxFollowRange = Varied(fInitMaxFollowRange);
    fMinFollowRange = Varied(fInitMinFollowRange);
    fRestRange = fMinFollowRange;
}

void Follower::SetMoveSpeed(float factor) {
    if (AnimatorControl) AnimatorControl->SetFloat("MoveSpeed", factor);
    agent->speed = fInitAgentSpeed * factor;
}

Ref<Entity> Follower::GetTarget() const {
    Ref<Entity> nearest;
    for (const Ref<EnemyBase>& enemy : Hero::Instance()->CombatEnemies)
        if (enemy && (!nearest || SqrDistanceTo(enemy->Position()) < SqrDistanceTo(nearest->Position())))
            nearest = enemy->GetEntity();
    return nearest;
}

void Follower::LookAt(const Ref<Entity>& target) {
    if (target) GetEntity().LookAt(Flat(target->Position()) + kUp * Position().y);
}

bool Follower::HeroRests() {
    return Hero::Instance()->bDie || Hero::Instance()->bNonAttacking;
}

bool Follower::IsWallBetween(Vec3 from, Vec3 towards, float length) {
    return Physics::Raycast(from, towards - from, length, MaskOf({"Cover"})).has_value();
}

Follower::Places Follower::PlacesFor(Vec3 point) const {
    const Vec3 hero = Hero::Instance()->Position();
    const Vec3 offset = Flat(point - hero);
    if (SqrLength(offset) < kSqrBodySpace) return {};  // the hero's own place, asked for as such
    const std::vector<Vec3> company = CompanyBesides(*this);
    Places places;
    for (const float reach : kReaches) {
        for (const float degrees : kTurnDegrees) {
            const Vec3 place = hero + AngleAxis(degrees, kUp) * offset * reach;
            const Spot spot = Judge(hero, place, company);
            if (spot == Spot::Open) return {place, place};
            if (spot == Spot::Taken && !places.beside) places.beside = place;
        }
    }
    return places;
}

Vec3 Follower::FreePlace(Vec3 point) const {
    const Places places = PlacesFor(point);
    return places.open.value_or(places.beside.value_or(point));
}

bool Follower::ShouldStepAside(Vec3 point) const {
    return InTheWay() && PlacesFor(point).open;
}

bool Follower::InTheWay() const {
    const Vec3 here = Flat(Position());
    const auto near = [&](Vec3 other) { return SqrDistance(here, Flat(other)) < kSqrBodySpace; };
    return near(Hero::Instance()->Position()) || std::ranges::any_of(CompanyBesides(*this), near);
}

bool Follower::HasStepped() const {
    return !InTheWay() || !agent->HasPath();
}

bool Follower::StandsAt(Vec3 place) const {
    return SqrDistance(Flat(Position()), Flat(place)) <= kAtPlace * kAtPlace;
}

void Follower::RestAt(float sqrToHero) {
    const float reach = std::sqrt(sqrToHero) + kRestStep;
    fRestRange = sqrToHero <= fMinFollowRange ? fMinFollowRange : reach * reach;
}

bool Follower::IsGone(const Ref<Entity>& enemy) {
    return !enemy || !enemy->IsActive() || enemy->Get<EnemyBase>()->IsDead();
}

bool Follower::AttackClipEnded() const {
    return AnimatorControl->State().Ended("Attack");
}

void Follower::CatchUp(float sqrToHero) {
    SetMoveSpeed(1 + std::min(sqrToHero / kSqrCatchUpStep, kMostExtraPace));
}

void Follower::PlayCode(int code) {
    if (AnimatorControl) AnimatorControl->SetInteger("state", code);
}

void Follower::StandStill() {
    agent->SetVelocity(kZero);
    agent->Stop();
}

void Follower::StartFollowing() {
    agent->Resume();
    PlayCode(kMoveCode);
    RollFollowRanges();
    fWaitTime = RollWait();
}

void Follower::StartChasing() {
    fRestRange = fMinFollowRange;  // It leaves its place.
    agent->Resume();
    PlayCode(kMoveCode);
    if (Target) agent->SetDestination(Target->Position());
    fAttackRange = Varied(fInitAttackRange);
    fWaitTime = RollWait();
}

void Follower::Halt() {
    StopAllRoutines();
    agent->Stop();
    Target = nullptr;
    SetMoveSpeed(1);
    agent->SetEnabled(true);
}

Routine Follower::DecideWhile(std::function<bool()> holds, std::function<void()> decide,
                              std::function<void()> eachFrame) {
    while (true) {
        co_await NextFrame();
        if (!holds()) co_return;
        if (eachFrame) eachFrame();
        fAccumWaitTime += Time::Delta();
        if (fAccumWaitTime <= fWaitTime) continue;
        fAccumWaitTime = 0;
        decide();
    }
}

}  // namespace ember
