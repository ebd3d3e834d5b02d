/*
 * Declares an exploding projectile whose flight is drawn by one effect and some child objects.
 */
#pragma once

#include <vector>

#include "combat/exploding_projectile.h"

namespace ember {

// Flies on while it fades.
class ProjectileMissileDisable : public ExplodingProjectile {
public:
    Ref<Entity> ProjectileEffect;
    // Fetched from ProjectileEffect when the flight begins.
    Ref<ParticleSystem> ProjectileParticle;
    std::vector<Ref<Entity>> ProjectileChild;
    bool bCameraShake = false;

protected:
    void BeginFlight() override;
    void EndFlight() override;
    bool FlightLingers() const override;
    void OnStruck() override;
};

}  // namespace ember
