/*
 * Ends effects on one of three signals: a time that has run out, particles that are no longer
 * alive, or a sound that has stopped. Some switch their entity off, which leaves it for another
 * use; the last three destroy theirs.
 */
#include "combat/effect_lifetimes.h"

#include "combat/taken_at.h"
#include "platform/audio/sound_source.h"
#include "platform/core/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kExplosionDamageSeconds = 0.2f;

}  // namespace

void RequireParticles(const Component& owner, const Ref<ParticleSystem>& particles) {
    if (!particles)
        Log::Error("ParticleSystemDisable {} could not find any particle systems!", owner.GetEntity().Name());
}

void TimedHitDisable::OnDisable() {
    ForgetTakenAt(*this);
}

void TimedHitDisable::OnUpdate() {
    timer += Time::Delta();
    if (timer > DisableTime) GetEntity().SetActive(false);
    // Without a leader the effect stays where it is and still ends on time.
    if (const Ref<Entity> leader = TakenAt(*this)) PlaceOn(GetEntity(), *leader, fCameraDistance);
}

void Explosion01Disable::OnCreate() {
    Particles = GetEntity().GetInChildren<ParticleSystem>(true);
}

void Explosion01Disable::OnEnable() {
    fTime = 0;
    // The last use left the collider off, so each new one has to switch it on again.
    Coll->SetActive(true);
    RequireParticles(*this, Particles);
}

void Explosion01Disable::OnUpdate() {
    fTime += Time::Delta();
    if (fTime > kExplosionDamageSeconds) Coll->SetActive(false);
    // Missing particles count as finished, so such an effect ends at its first update instead of
    // staying on for good.
    if (!Particles || !Particles->IsAlive()) GetEntity().SetActive(false);
}

void SelfParticleSystemDisable::OnCreate() {
    Particle = Sibling<ParticleSystem>();
}

void SelfParticleSystemDisable::OnUpdate() {
    if (!Particle || !Particle->IsAlive()) GetEntity().SetActive(false);
}

void SoundDisable::OnCreate() {
    audiosrc = Sibling<SoundSource>();
}

void SoundDisable::OnUpdate() {
    if (!audiosrc->IsPlaying()) GetEntity().SetActive(false);
}

void FlashDisable::OnDisable() {
    ForgetTakenAt(*this);
}

void Destroy::OnCreate() {
    GetEntity().Destroy(lifetime);
}

void SelfDestruct::OnStart() {
    GetEntity().Destroy(selfdestruct_in);
}

void DestroyByTime::OnUpdate() {
    lifetime -= Time::Delta();
    if (lifetime <= 0) GetEntity().Destroy();
}

}  // namespace ember
