/*
 * Watches a death effect's particle system and switches the entity off once it is no longer alive.
 */
#include "enemies/monster_die.h"

#include "platform/core/log.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {

void MonsterDie::OnEnable() {
    if (!Particles) Particles = GetEntity().GetInChildren<ParticleSystem>(true);
    if (!Particles) Log::Error("ParticleSystemDisable {} could not find any particle systems!", GetEntity().Name());
}

void MonsterDie::OnUpdate() {
    // An effect without a particle system goes off at its first update.
    if (!Particles || !Particles->IsAlive()) GetEntity().SetActive(false);
}

}  // namespace ember
