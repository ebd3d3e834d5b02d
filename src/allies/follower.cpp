#include "allies/follower.h"

#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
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

bool Follower::TargetIsGone() const {
    return !Target || !Target->IsActive() || Target->Get<EnemyBase>()->IsDead();
}
bool Follower::AttackClipEnded() const {
    return AnimatorControl->State().Ended("Attack");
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
