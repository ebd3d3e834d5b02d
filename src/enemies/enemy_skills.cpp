/*
 * Gives monsters their skills, either cast on a random timer or applied once as a lasting boost.
 * For the timed ones, Process counts frames until the drawn wait has passed, draws the next wait
 * and calls Cast, which takes an effect from its pool and starts it for the owner. The boosts do
 * their work in Init and leave Process and End empty.
 */
#include "enemies/enemy_skills.h"

#include <string>

#include "combat/enemy_skill_effects.h"
#include "combat/object_pool.h"
#include "enemies/enemy_base.h"
#include "enemies/surroundings.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

template <class Effect>
Ref<Effect> Take(const Ref<Pool>& pool, Vec3 position) {
    // The pool may yield nothing; the callers then skip the effect, and a timed skill simply waits
    // for its next turn.
    const Ref<Entity> taken = pool->Take(position);
    return taken ? taken->Get<Effect>() : nullptr;
}

// The offsets are independent, so the area is a square: a spread of 5 covers 10 by 10 units around
// the hero.
Vec3 NearHero(float spread, float height) {
    const float x = Random::Range(-spread, spread);
    const float z = Random::Range(-spread, spread);
    return HeroPosition() + Vec3(x, height, z);
}

}  // namespace

Template EnemySkillTemplate(std::string_view name) {
    return LoadTemplate(std::string(kEnemySkillPathPrefix).append(name));
}

void EnemySkillBase::Init(EnemyBase& owner) {
    enemy = owner;
}

void ActiveEnemySkill::Init(EnemyBase& owner) {
    EnemySkillBase::Init(owner);
    Rewind();
    // Must follow Rewind, which draws the wait. With the default 2 to 5 seconds, a factor of 0.3
    // gives 0.6 to 1.5; the next Rewind overwrites it, so the shortening does not return.
    fChampSkillTime *= firstCastFactor;
}

void ActiveEnemySkill::Process() {
    fAccumChampSkillTime += Time::Delta();
    if (fAccumChampSkillTime <= fChampSkillTime) return;
    Rewind();
    Cast();
}

void ActiveEnemySkill::End() {
    // Time gathered in a fight that has stopped does not count towards the next one.
    Rewind();
}

void ActiveEnemySkill::Rewind() {
    fAccumChampSkillTime = 0;
    fChampSkillTime = Random::Range(fMinChampSkillTime, fMaxChampSkillTime);
}

void EnemySkill_ElectroBall::Cast() {
    if (const auto ball = Take<ESPool_ElectroBall>(ObjectPool::Instance()->ES_ElectroBall, NearHero(5, 1)))
        ball->StartSkill(*enemy);
}

void EnemySkill_ElectroBeam::Cast() {
    if (const auto beam = Take<ESPool_ElectroBeam>(ObjectPool::Instance()->ES_ElectroBeam, NearHero(5, 1)))
        beam->StartSkill(*enemy);
}

void EnemySkill_FireShield::Cast() {
    if (const auto shield = Take<ESPool_FireShield>(ObjectPool::Instance()->ES_FireShield, enemy->Position()))
        shield->StartSkill(*enemy);
}

void EnemySkill_Frost::Cast() {
    if (const auto frost = Take<ESPool_Frost>(ObjectPool::Instance()->ES_Frost, NearHero(4, 0)))
        frost->StartSkill(*enemy);
}

void EnemySkill_GroundFire::Cast() {
    if (const auto fire = Take<ESPool_GroundFire>(ObjectPool::Instance()->ES_GroundFire, HeroPosition()))
        fire->StartSkill(*enemy);
}

void EnemySkill_HealthUP::Init(EnemyBase& owner) {
    // The boost does not depend on the aura: it holds even when the pool has none to give.
    owner.stat.ScaleMaxHP(2);
    if (const auto aura = Take<ESPool_Aura>(ObjectPool::Instance()->Aura_HealthUP, owner.Position()))
        aura->StartHeightAura(owner);
}

void EnemySkill_PowerUP::Init(EnemyBase& owner) {
    owner.stat.ScaleAttack(1.2f);
    if (const auto aura = Take<ESPool_Aura>(ObjectPool::Instance()->Aura_AttackUP, owner.Position()))
        aura->StartGroundAura(owner);
}

void EnemySkill_SpeedUP::Init(EnemyBase& owner) {
    owner.SetSpeed(1.5f);
    owner.SetAtackSpeed(1.5f);
    if (const auto aura = Take<ESPool_Aura>(ObjectPool::Instance()->Aura_SpeedUP, owner.Position()))
        aura->StartGroundAura(owner);
}

}  // namespace ember
