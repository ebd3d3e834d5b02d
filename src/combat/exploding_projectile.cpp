#include "combat/exploding_projectile.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kDamageSeconds = 0.1f;

}  // namespace

void ExplodingProjectile::Show(const std::vector<Ref<Entity>>& parts, bool shown) {
    for (const Ref<Entity>& part : parts) part->SetActive(shown);
}

void ExplodingProjectile::OnCreate() {
    rg = Sibling<Body>();
    if (!ExpolsionEffect) return;
    ExpolsionCollider = ExpolsionEffect->Get<Collider>();
    ExpolsionParticle = ExpolsionEffect->GetInChildren<ParticleSystem>(true);
    explosionPlace = ExpolsionEffect->LocalPosition();
}

void ExplodingProjectile::OnEnable() {
    if (ExpolsionEffect) ExpolsionEffect->SetActive(false).SetLocalPosition(explosionPlace);
    if (ExpolsionCollider) ExpolsionCollider->SetEnabled(true);
    BeginFlight();
    Sibling<Collider>()->SetEnabled(true);
    bExpolsion = false;
    bTimer = true;
    timer = 0;
}

void ExplodingProjectile::OnDisable() {
    if (ExpolsionEffect) ExpolsionEffect->SetActive(false);
}

void ExplodingProjectile::OnUpdate() {
    if (!bTimer) return;
    timer += Time::Delta();
    if (timer > DisableTime) Start(FadeOut());
}

// A burst that only shows, and hurts nothing, flashes where the shot's front met what it struck rather than at the
// shot's middle, which for a broad shot lies a metre off a struck body; it goes no further than that body's middle.
// It is set in the shot's own frame, so that it stays on that spot while the drawn shot settles where it stopped.
void ExplodingProjectile::ShowBurstWhereItMet(const Collider& other) {
    const Ref<SphereCollider> shot = Sibling<SphereCollider>();
    if (!shot || !rg) return;
    const Vec3 heading = Normalized(rg->Velocity());
    const Bounds ball = shot->WorldBounds();
    const float reach =
        std::clamp(glm::dot(other.WorldBounds().Center() - ball.Center(), heading), 0.0f, ball.Size().x / 2);
    const Entity& self = GetEntity();
    ExpolsionEffect->SetLocalPosition(explosionPlace + self.ToLocal(self.Position() + heading * reach));
}

void ExplodingProjectile::OnTriggerEnter(Collider& other) {
    // The explosion's own contacts arrive here too, since its collider hangs on this body.
    if (bAlwaysThrough || bExpolsion) return;
    bExpolsion = true;
    bTimer = false;
    if (ExpolsionEffect && !ExpolsionCollider) ShowBurstWhereItMet(other);
    rg->SetVelocity(kZero);
    OnStruck();
    EndFlight();
    if (ExpolsionEffect) {
        Start(Explode());
    } else {
        GetEntity().SetActive(false);
    }
}

// What is left in sight is the trail that the flight left behind, so the shot strikes no more: flying on unseen, a
// bolt struck a hero some metres past the spot where it had vanished.
Routine ExplodingProjectile::FadeOut() {
    bTimer = false;
    OnTimeUp();
    EndFlight();
    Sibling<Collider>()->SetEnabled(false);
    while (FlightLingers()) co_await NextFrame();
    if (!bExpolsion) GetEntity().SetActive(false);
}

Routine ExplodingProjectile::Explode() {
    Sibling<Collider>()->SetEnabled(false);
    ExpolsionEffect->SetActive(true);
    co_await Seconds(kDamageSeconds);
    if (ExpolsionCollider) ExpolsionCollider->SetEnabled(false);
    while (ExpolsionParticle && ExpolsionParticle->IsAlive()) co_await NextFrame();
    GetEntity().SetActive(false);
}

}  // namespace ember
