/*
 * Shows a shot's flight through several particle systems and the objects in HideObjects, which
 * vanish as soon as the flight ends. The flight lingers while even one system is alive; with an
 * empty list it does not linger.
 */
#include "combat/projectile_shot_disable.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {

void ProjectileShotDisable::BeginFlight() {
    for (const Ref<ParticleSystem>& particles : ProjectileEffect) particles->Play();
    Show(HideObjects, true);
}

void ProjectileShotDisable::EndFlight() {
    for (const Ref<ParticleSystem>& particles : ProjectileEffect) particles->Stop();
    Show(HideObjects, false);
}

bool ProjectileShotDisable::FlightLingers() const {
    return std::ranges::any_of(ProjectileEffect, [](const Ref<ParticleSystem>& each) { return each->IsAlive(); });
}

void ProjectileShotDisable::OnTimeUp() {
    rg->SetVelocity(kZero);
}

}  // namespace ember
