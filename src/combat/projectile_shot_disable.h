/*
 * Declares an exploding projectile with its own start and end of flight, its own answer on
 * lingering and its own handling of the time-out.
 */
#pragma once

#include <vector>

#include "combat/exploding_projectile.h"

namespace ember {

// Stands still while it fades.
class ProjectileShotDisable : public ExplodingProjectile {
public:
    std::vector<Ref<ParticleSystem>> ProjectileEffect;
    std::vector<Ref<Entity>> HideObjects;

protected:
    void BeginFlight() override;
    void EndFlight() override;
    bool FlightLingers() const override;
    void OnTimeUp() override;
};

}  // namespace ember
