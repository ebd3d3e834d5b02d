/*
 * Keeps an effect on its leader while at least one of its particle systems is alive, then switches
 * it off. OnDisable forgets the leader, so that the next use does not follow the old one.
 */
#include "combat/particle_system_disable.h"

#include <algorithm>

#include "combat/taken_at.h"
#include "platform/core/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {

void ParticleSystemDisable::OnCreate() {
    Particles = GetEntity().GetAllInChildren<ParticleSystem>(true);
}

void ParticleSystemDisable::OnEnable() {
    if (Particles.empty())
        Log::Error("ParticleSystemDisable {} could not find any particle systems!", GetEntity().Name());
}

void ParticleSystemDisable::OnDisable() {
    ForgetTakenAt(*this);
}

void ParticleSystemDisable::OnUpdate() {
    // This also holds for an empty list, so an effect without particles ends at its first update.
    if (std::ranges::none_of(Particles, [](const Ref<ParticleSystem>& particles) { return particles->IsAlive(); }))
        GetEntity().SetActive(false);
    else if (const Ref<Entity> leader = TakenAt(*this))
        PlaceOn(GetEntity(), *leader, fCameraDistance);
}

}  // namespace ember
