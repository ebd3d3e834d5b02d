/*
 * Moves a hovering body in fixed steps: one part drives, turns and banks it from the stick, one
 * holds it up from several points, and one tunes its sound to its speed. They work together only
 * through the Body beside them.
 */
#include "allies/hover_rig.h"

#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/stick.h"

namespace ember {

void DroneController::OnFixedUpdate() {
    Entity& self = GetEntity();
    Body& rBody = *Sibling<Body>();
    const Vec2 axes = ui::StickAxes();
    const float scale = Time::Delta() * rBody.Mass();
    const bool grounded = Physics::Raycast(Position(), -self.Up(), 3).has_value();
    rBody.SetDrag(grounded ? 2 : 0);
    // Off the ground there is neither drive nor drag, but the stick still turns the body.
    if (grounded) rBody.AddForce(self.Forward() * (acceleration * axes.y * scale));
    rBody.AddTorque(kUp * (rotationRate * axes.x * scale));

    // A critically damped spring towards the bank angle.
    Vec3 angles = ToEuler(self.Rotation());
    // The floor of two steps keeps the rate at or below one per step, so a tiny seek time can't
    // make the spring overshoot wildly or divide by zero.
    const float rate = 2 / std::max(turnRoationSeekSpeed, 2 * Time::Delta());
    rotationVelocity +=
        (rate * rate * DeltaAngle(angles.z, -axes.x * turnRotationAngle) - 2 * rate * rotationVelocity) * Time::Delta();
    angles.z += rotationVelocity * Time::Delta();
    self.SetRotation(Euler(angles));
}

void Thruster::OnFixedUpdate() {
    Body& rbody = *Sibling<Body>();
    for (const Ref<Entity>& thruster : thrusters) {
        const auto ground = Physics::Raycast(thruster->Position(), -thruster->Up(), thrusterDistance);
        if (!ground) continue;
        // The lift fades evenly with height: full at the ground, half at half of
        // `thrusterDistance`, none at its end.
        const Vec3 force = GetEntity().Up() *
                           (thrusterStrengh * (1 - ground->distance / thrusterDistance) * Time::Delta() * rbody.Mass());
        rbody.AddForce(force);
        // Adds the turning effect of a push at the thruster instead of the centre, so a low corner
        // is lifted harder and the body levels out.
        rbody.AddTorque(glm::cross(thruster->Position() - Position(), force));
    }
}

void HoverAudio::OnFixedUpdate() {
    const float forwardSpeed = glm::dot(Sibling<Body>()->Velocity(), GetEntity().Forward());
    // Reversing sounds like driving forward. A speed of 4 gives pitch 2; below 1.6 and above 5 the
    // limits hold.
    hoverSound->pitch = std::clamp(std::abs(forwardSpeed) * SpeedToRevs, LowPitch, HighPitch);
}

}  // namespace ember
