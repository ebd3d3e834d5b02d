#include "combat/exploding_projectile.h"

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
}

void ExplodingProjectile::OnEnable() {
    if (ExpolsionEffect) ExpolsionEffect->SetActive(false);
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

void ExplodingProjectile::OnTriggerEnter(Collider&) {
    // The explosion's own contacts arrive here too, since its collider hangs on this body.
    if (bAlwaysThrough || bExpolsion) return;
    bExpolsion = true;
    bTimer = false;
    rg->SetVelocity(kZero);
    OnStruck();
    EndFlight();
    if (ExpolsionEffect) {
        Start(Explode());
    } else {
        GetEntity().SetActive(false);
    }
}

Routine ExplodingProjectile::FadeOut() {
    bTimer = false;
    OnTimeUp();
    EndFlight();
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
