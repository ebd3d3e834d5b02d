/*
 * Holds the game's side of a body: its settings, velocities and the pushes gathered for the next
 * step. Calls here only store values and wake the body, and BodyState spends them in the step.
 * Kinematic bodies turn pushes away, and falling asleep or being switched off clears whatever was
 * gathered.
 */
#include "platform/physics/body.h"

#include "platform/core/log.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// One such number would spread through the solver to everything that the body touches.
Vec3 Finite(Vec3 value, const Body& body) {
    // One bad component spoils the sum, and infinities of opposite sign add up to NaN, so a single
    // test covers all three.
    if (std::isfinite(value.x + value.y + value.z)) return value;
    Log::Error("A push on \"{}\" is not a number", body.GetEntity().Path());
    return kZero;
}

}  // namespace

Body::Body() = default;
Body::Body(const Setup& setup) : setup(setup) {}
Body::~Body() = default;

void Body::SetKinematic(bool value) {
    if (std::exchange(setup.kinematic, value) == value) return;
    Halt();
    WakeUp();
    SetupChanged();
}

void Body::SetGravity(bool value) {
    // A sleeping body would hang in the air if gravity came back without waking it.
    if (std::exchange(setup.gravity, value) != value && value) WakeUp();
}

void Body::SetVelocity(Vec3 value) {
    if (setup.kinematic) return;
    velocity = Finite(value, *this);
    // Setting zero does not wake a sleeper, so it can be done every step.
    if (velocity != kZero) WakeUp();
}

void Body::Steer(Vec3 value) {
    SetVelocity(value);
    steered = !setup.kinematic;
}

void Body::AddForce(Vec3 value) {
    if (setup.kinematic) return;
    force += Finite(value, *this);
    WakeUp();
}

void Body::AddTorque(Vec3 value) {
    if (setup.kinematic) return;
    torque += Finite(value, *this);
    WakeUp();
}

void Body::Sleep() {
    Halt();
    sleeping = true;
}

void Body::WakeUp() {
    sleeping = false;
    // A full spell of rest is needed again before it dozes off.
    restSeconds = 0;
}

void Body::OnEnable() {
    WakeUp();
    Global<PhysicsSystem>().Add(*this);
}

void Body::OnDisable() {
    Halt();
    Global<PhysicsSystem>().Remove(*this);
}

void Body::Halt() {
    velocity = spin = force = torque = kZero;
    steered = false;
}

void Body::SetupChanged() {
    if (state) Global<PhysicsSystem>().RefileShapesOf(*this);
}

}  // namespace ember
