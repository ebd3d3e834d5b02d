/*
 * Registers the pooled templates of the hero side's combat in four groups.
 */
#include "content/combat/combat_content.h"

#include "content/combat/combat_parts.h"

namespace ember {

void RegisterCombat() {
    RegisterHitEffects();
    RegisterShots();
    RegisterSkillEffects();
    RegisterTurrets();
}

}  // namespace ember
