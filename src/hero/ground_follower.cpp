/*
 * Casts a ray down past the feet each fixed step and turns the gap to the floor into vertical
 * speed.
 */
#include "hero/ground_follower.h"

#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kHighestStep = 1;
constexpr float kDeepestDrop = 4;
constexpr float kNearEnough = 0.01f;

}  // namespace

void GroundFollower::OnFixedUpdate() {
    const Ref<Body> body = Sibling<Body>();
    const auto ground = Physics::Raycast(Position() + kUp * kHighestStep, -kUp, kHighestStep + kDeepestDrop,
                                         MaskOf({"Ground", "Stair"}));
    const float rise = ground ? ground->point.y - Position().y : 0;
    // Closes four fifths of the gap in one step, 0.08 m of 0.1. Gaps within a centimetre, or no
    // floor found, give zero.
    const float climb = std::abs(rise) > kNearEnough ? rise * 0.8f / Time::kFixedStep : 0;
    if (climb != body->Velocity().y) body->SetVelocity(Flat(body->Velocity()) + kUp * climb);
}

}  // namespace ember
