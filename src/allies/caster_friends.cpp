/*
 * Casts the spells of two mercenaries. Begin_Attack only picks an animation code; the projectiles
 * leave later, when the clip's events call the handlers that the constructors bind by name. One
 * caster also keeps a cooldown in real time, rolled anew from a range, which decides between its
 * plain attacks and a rain of meteors that runs as a routine.
 */
#include "allies/caster_friends.h"

#include "allies/ally_shots.h"
#include "combat/object_pool.h"
#include "combat/orb_disable.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr int kOrbCode = 21, kRainCode = 30;
constexpr float kSpellSpeed = 20;
constexpr int kMeteors = 20;
constexpr float kMeteorGap = 0.155f;

}  // namespace

Friend_Mage::Friend_Mage() {
    fAggroRatio = 0.4f;
    Handle("Shot", &Friend_Mage::Shot);
    Handle("Orb", &Friend_Mage::Orb);
}

void Friend_Mage::Begin_Attack() {
    Strike(Random::Range(0, 3) == 0 ? kOrbCode : kAttackCode);
}

void Friend_Mage::Shot() {
    Launch(*ObjectPool::Instance()->Friend_Mage_Shot, GetEntity(), MagicStartPos->Position(), kNoRotation,
           GetEntity().Forward() * kSpellSpeed);
}

void Friend_Mage::Orb() {
    // The orb leaves with zero velocity; FriendShot is handed its direction instead.
    if (const auto orb = Launch(*ObjectPool::Instance()->Friend_Mage_Orb, GetEntity(), MagicStartPos->Position(),
                                kNoRotation, kZero))
        orb->Get<OrbDisable>()->FriendShot(GetEntity().Forward(), 8);
}

Friend_Wizard::Friend_Wizard() {
    fAggroRatio = 0.4f;
    Handle("Shot", &Friend_Wizard::Shot);
    Handle("SpecialAttack", &Friend_Wizard::SpecialAttack);
}

void Friend_Wizard::OnStart() {
    FriendBase::OnStart();
    RestartCooldown();
}

void Friend_Wizard::Stop() {
    FriendBase::Stop();
    // The base call halts all routines, which can cut _SpecialAttack off before its own last line,
    // so the effect is switched off here.
    Effect_Special02->SetActive(false);
}

void Friend_Wizard::Warp(Vec3 position) {
    FriendBase::Warp(position);
    RestartCooldown();
    Effect_Special01->SetActive(false);
    Effect_Special02->SetActive(false);
    bSpecial = false;
}

void Friend_Wizard::RestartCooldown() {
    fAccumTimeSpecialAttak = Time::RealNow();
    fCoolTimeSpecialAttack = Random::Range(fMinCoolTimeSpecialAttack, fMaxCoolTimeSpecialAttack);
}

void Friend_Wizard::Begin_Attack() {
    // With a cooldown of 15 begun at 100, the special attack comes due just after 115.
    bSpecial = Time::RealNow() - fAccumTimeSpecialAttak > fCoolTimeSpecialAttack;
    if (!bSpecial) return Strike(kAttackCode + Random::Range(0, 2));
    // End_Attack restarts it once more, so that the wait counts from the end of a cast; this start
    // holds for a cast that is cut short.
    RestartCooldown();
    Effect_Special01->SetActive(true);
    Strike(kRainCode);
}

void Friend_Wizard::End_Attack() {
    if (bSpecial) RestartCooldown();
}

void Friend_Wizard::Shot() {
    Launch(*ObjectPool::Instance()->Friend_Wizard_Shot, GetEntity(), MagicStartPos->Position(), kNoRotation,
           GetEntity().Forward() * kSpellSpeed, "Explosion");
}

Routine Friend_Wizard::_SpecialAttack() {
    Effect_Special02->SetActive(true);
    Meteo(GetRandomTarget());
    // The first meteor falls without a wait, so twenty of them take nineteen gaps, about 2.9
    // seconds.
    for (int fallen = 1; fallen < kMeteors; ++fallen) {
        co_await Seconds(kMeteorGap);
        Meteo(GetRandomTarget());
    }
    Effect_Special02->SetActive(false);
}

void Friend_Wizard::Meteo(const Ref<Entity>& target) {
    // The aim is fixed at launch: a target that moves on afterwards is not pursued.
    const Vec3 aim = target ? target->Position() : Position() + GetEntity().Forward() * 3.0f;
    const Vec3 start = Position() + Vec3{Random::Range(-5.0f, 5.0f), 13, Random::Range(-5.0f, 5.0f)};
    Launch(*ObjectPool::Instance()->Friend_Wizard_SmallMeteo, GetEntity(), start, kNoRotation,
           Normalized(aim - start) * kSpellSpeed, "MeteorExplosion");
}

}  // namespace ember
