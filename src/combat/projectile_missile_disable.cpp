/*
 * Shows a missile's flight through an optional particle effect and a list of child objects.
 * EndFlight hides the children at once but only stops the particles, and FlightLingers holds until
 * the last of them is gone.
 */
#include "combat/projectile_missile_disable.h"

#include "platform/render/camera_shake.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {

void ProjectileMissileDisable::BeginFlight() {
    if (ProjectileEffect) {
        ProjectileEffect->SetActive(true);
        ProjectileParticle = ProjectileEffect->Get<ParticleSystem>();
    }
    Show(ProjectileChild, true);
}

void ProjectileMissileDisable::EndFlight() {
    if (ProjectileParticle) ProjectileParticle->Stop();
    Show(ProjectileChild, false);
}

bool ProjectileMissileDisable::FlightLingers() const {
    // Without an effect nothing lingers.
    return ProjectileParticle && ProjectileParticle->IsAlive();
}

void ProjectileMissileDisable::OnStruck() {
    if (bCameraShake) ShakeCamera({0.8f, 3, 0.1f, 2, {0.15f, 0.15f, 0.15f}, {1, 1, 1}});
}

}  // namespace ember
