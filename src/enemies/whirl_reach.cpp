/*
 * Each time it is enabled, reads the animator of the enemy above it and switches on one of two
 * colliders to match.
 */
#include "enemies/whirl_reach.h"

#include "enemies/enemy_base.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void WhirlReach::OnEnable() {
    const Ref<EnemyBase> owner = GetEntity().GetInParents<EnemyBase>();
    // Without an owner or an animator this is false, which selects the forward collider.
    const bool spinning = owner && owner->AnimatorControl && owner->AnimatorControl->GetInteger("state") == spinCode;
    if (ahead) ahead->SetEnabled(!spinning);
    if (around) around->SetEnabled(spinning);
}

}  // namespace ember
