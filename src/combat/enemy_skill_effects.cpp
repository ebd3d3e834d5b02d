/*
 * Runs the effects that enemies' skills put into the world, each begun by one Start call that
 * takes the caster. The harmful ones go through Prime first, which ties the collider to the caster
 * and zeroes the clock; routines then blink that collider while OnUpdate watches for the end. The
 * aura and the shield hurt nobody and instead follow their enemy in the late update. Each effect
 * finishes by switching its own entity off, so a new Start call has to set its state afresh.
 */
#include "combat/enemy_skill_effects.h"

#include <algorithm>

#include "combat/fade_disable.h"
#include "combat/object_pool.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "enemies/surroundings.h"
#include "platform/audio/sound_source.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/fader.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

// An electro ball hangs where it was cast for so long, harmless, before it crackles and drifts at the hero.
constexpr float kBallGatherSeconds = 1;

const CapsuleCollider& BodyOf(const EnemyBase& enemy) {
    return *enemy.Sibling<CapsuleCollider>();
}

}  // namespace

void ESPool_Aura::StartGroundAura(EnemyBase& enemy) {
    Follow(enemy, kZero, enemy.GetEntity().LocalScale() * BodyOf(enemy).Height());
}

void ESPool_Aura::StartHeightAura(EnemyBase& enemy) {
    // The root sits half the body's height up, and 1.2 is added to every axis of the scaled
    // radius: a scale of 1 and a radius of 0.5 give 1.7.
    Follow(enemy, kUp * BodyOf(enemy).Height() * 0.5f, 1.2f + enemy.GetEntity().LocalScale() * BodyOf(enemy).Radius());
}

void ESPool_Aura::Follow(EnemyBase& enemy, Vec3 pos, Vec3 scale) {
    Enemy = enemy;
    // Hidden until the late update has moved this entity to the enemy, so that it is not seen at
    // its old place.
    effectRoot->SetLocalPose(pos, kNoRotation, scale).SetActive(false);
}

void ESPool_Aura::OnLateUpdate() {
    if (!Enemy || Enemy->IsDead()) {
        GetEntity().SetActive(false);
        return;
    }
    GetEntity().SetPosition(Enemy->Position());
    // Only the root is hidden while the enemy is inactive; switching this entity off would also
    // end the update that shows it again.
    effectRoot->SetActive(Enemy->GetEntity().IsActive());
}

void ESPool_FireShield::StartSkill(EnemyBase& enemy) {
    const Vec3 enemyScale = enemy.GetEntity().LocalScale();
    // The middle of the collider above the enemy's position: a scale of 2 and a centre at 0.9 give
    // 1.8.
    fHeight = enemyScale.y * BodyOf(enemy).Center().y;
    for (const Ref<Fader>& part : {Shield, Glow}) {
        part->Restart();
        part->GetEntity().SetLocalScale(enemyScale * BodyOf(enemy).Height());
    }
    Enemy = enemy;
    enemy.Invincible = true;
}

void ESPool_FireShield::OnLateUpdate() {
    if (!Enemy || (Shield->FadedOut() && Glow->FadedOut()))
        GetEntity().SetActive(false);
    else
        GetEntity().SetPosition(Enemy->Position() + kUp * fHeight);
}

void ESPool_FireShield::OnDisable() {
    // Done here so that the enemy loses its invincibility however the shield is switched off, not
    // only when it fades.
    if (Enemy) Enemy->Invincible = false;
    Enemy = nullptr;
}

void HarmfulSkillEffect::Prime(EnemyBase& caster) {
    EnemyWeaponInfo::Bind(Coll, caster);
    Coll->SetActive(false);
    fAccumTime = 0;
}

// Waits first and leaves the collider off, so pulses can follow one another: 0.14 seconds off and
// 0.14 on strike about every 0.28 seconds.
Routine HarmfulSkillEffect::Pulse(float offSeconds, float onSeconds) {
    co_await Seconds(offSeconds);
    Coll->SetActive(true);
    co_await Seconds(onSeconds);
    Coll->SetActive(false);
}

Routine HarmfulSkillEffect::PulseWhilePlaying(Ref<ParticleSystem> particles) {
    while (particles->IsPlaying()) co_await Pulse(0.14f, 0.14f);
}

void ESPool_ElectroBall::StartSkill(EnemyBase& enemy) {
    Prime(enemy);
    Particle->Play();
    rg->SetVelocity(kZero);
    bStop = false;
    Start(Crackle());
}

Routine ESPool_ElectroBall::Crackle() {
    co_await Seconds(kBallGatherSeconds);
    co_await PulseWhilePlaying(Particle);
}

void ESPool_ElectroBall::OnUpdate() {
    fAccumTime += Time::Delta();
    // Aimed anew each frame at a point one unit above the hero's position; normalizing keeps the
    // speed at 1.5 whatever the distance.
    if (fAccumTime > kBallGatherSeconds) rg->SetVelocity(Normalized(HeroPosition() + kUp - Position()) * 1.5f);
    if (!bStop && fAccumTime > fDurationTime) {
        bStop = true;
        Particle->Stop();
    }
    // Stopped particles live on for a while, so the entity waits for the last of them.
    if (bStop && !Particle->IsAlive()) GetEntity().SetActive(false);
}

void ESPool_ElectroBeam::StartSkill(EnemyBase& enemy) {
    Prime(enemy);
    bStop = false;
    bLineMaxScale = false;
    fYRot = static_cast<float>(Random::Range(0, 360));
    nDir = Random::Range(0, 2);
    GetEntity().SetRotation(Euler(0, fYRot, 0));
    SetLength(0);
    Spark->SetActive(true);
    Start("Extend", Extend());
}

// The beam ends at the first wall in its way, as it is drawn and where it hurts: rooted anywhere near the hero, it
// would otherwise sweep out of the stones and strike him through them.
void ESPool_ElectroBeam::SetLength(float ratio) {
    // Keeps the collider's box from folding flat inside a wall.
    constexpr float kLeastShare = 0.01f;
    fLineSizeRatio = Clamp01(ratio);
    const float reach = fLength * fInitLineSize * fLineSizeRatio;
    const auto wall = FindWall(Position(), GetEntity().Forward(), reach);
    // A share of fLength: with a length of 7, a wall 3.5 metres away gives 0.5, whatever
    // fInitLineSize is.
    const float share = wall ? Distance(*wall, Position()) / fLength : fInitLineSize * fLineSizeRatio;
    const Vec3 LineScale{1, 1.2f, share};
    Line->SetLocalScale(LineScale);
    Coll->SetLocalScale({1, 1, std::max(share, kLeastShare)});
}

Routine ESPool_ElectroBeam::Extend() {
    while (fLineSizeRatio < 1) {
        SetLength(fLineSizeRatio + Time::Delta());
        co_await NextFrame();
    }
    bLineMaxScale = true;
    while (!bStop) co_await Pulse(0.125f, 0.125f);
}

void ESPool_ElectroBeam::OnUpdate() {
    fAccumTime += Time::Delta();
    // Turns only at full length. Extending takes one second, so the default five leave about four
    // of sweeping, or some 120 degrees.
    if (bLineMaxScale) fYRot += (nDir == 1 ? 30.0f : -30.0f) * Time::Delta();
    GetEntity().SetRotation(Euler(0, fYRot, 0));
    // The ratio is unchanged, but turning brings other walls into the way, so the cut is measured
    // again each frame.
    SetLength(fLineSizeRatio);
    if (!bStop && fAccumTime > fDurationTime) {
        bStop = true;
        // Extend may be midway through a pulse, which would switch the collider on again while
        // Retract draws the beam in.
        StopRoutine("Extend");
        Start(Retract());
    }
}

Routine ESPool_ElectroBeam::Retract() {
    Spark->SetActive(false);
    Coll->SetActive(false);
    while (fLineSizeRatio > 0) {
        SetLength(fLineSizeRatio - Time::Delta() * 4);
        co_await NextFrame();
    }
    GetEntity().SetActive(false);
}

void ESPool_Frost::StartSkill(EnemyBase& enemy) {
    Prime(enemy);
    bExplosion = false;
    Decal->GetEntity().SetActive(false);
    Explosion->SetActive(false);
    Core->SetLocalScale(InitCoreScale).SetActive(true);
    if (const auto sign = FadeDisable::Place(ObjectPool::Instance()->Sign_Magic, Position(), 2.25f, 1.4f))
        sign->SetColor(FadeDisable::SignColor_BLUE);
}

void ESPool_Frost::OnUpdate() {
    if (bExplosion) return;
    fAccumTime += Time::Delta();
    // Grows evenly with time: after the default 3 seconds the core is four times its first size,
    // from 0.35 to 1.4.
    const Vec3 CoreScale = InitCoreScale * (fAccumTime + 1);
    Core->SetLocalScale(CoreScale);
    if (fAccumTime > fExplosionTime) Start(Burst());
}

void ESPool_Frost::OnDisable() {
    if (Explosion) Explosion->SetActive(false);
}

Routine ESPool_Frost::Burst() {
    constexpr float kWaveSeconds = 0.15f;
    // Keeps OnUpdate from growing the core further or starting a second burst.
    bExplosion = true;
    Core->SetActive(false);
    Explosion->SetActive(true);
    // Runs beside this routine, not awaited: both wait 0.15 seconds, so the mark appears as the
    // collider comes on, which goes off again 0.1 seconds later.
    Start(Pulse(kWaveSeconds, 0.1f));
    co_await Seconds(kWaveSeconds);
    Decal->GetEntity().SetActive(true);
    while (!Decal->FadedOut()) co_await NextFrame();
    GetEntity().SetActive(false);
}

void ESPool_GroundFire::StartSkill(EnemyBase& enemy) {
    Prime(enemy);
    Decal->Restart();
    Start(Ignite());
}

Routine ESPool_GroundFire::Ignite() {
    co_await Seconds(1);
    FireParticle->Play();
    if (IgnitionSound) IgnitionSound->Play();
    co_await PulseWhilePlaying(FireParticle);
}

void ESPool_GroundFire::OnUpdate() {
    // The mark's fade alone sets how long the fire lasts; the flames have no clock of their own.
    if (!Decal->FadedOut()) return;
    FireParticle->Stop();
    GetEntity().SetActive(false);
}

}  // namespace ember
