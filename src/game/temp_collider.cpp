/*
 * Registers temporary colliders with the game manager and builds such triggers around level
 * meshes.
 */
#include "game/temp_collider.h"

#include "game/gamemanager.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {

void TempCollider::OnCreate() {
    if (const auto manager = Gamemanager::Instance()) manager->TempColliders.push_back(Sibling<Collider>());
    SetEnabled(false);
}

void AddLightCatcher(Entity& object, const Bounds& meshBounds) {
    // A flat floor of 5 x 0 x 5 gets a box of 5 x 0.2 x 5.
    constexpr float kLeastThickness = 0.2f;
    object.Add<BoxCollider>(glm::max(meshBounds.Size(), kLeastThickness), meshBounds.Center()).SetTrigger();
    // Added after the box, since its OnCreate looks up the collider beside it.
    object.Add<TempCollider>();
}

}  // namespace ember
