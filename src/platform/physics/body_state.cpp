/*
 * Carries one body through a fixed step and smooths its pose between steps. BeginStep settles the
 * true pose, Accelerate passes velocities to the solver, EndStep reads them back, and Interpolate
 * shows a blend of the last two poses. The entity therefore often holds a blended pose, and the
 * shown values remember what was written there, so that any difference must be a write by the
 * game.
 */
#include "platform/physics/body_state.h"

#include "platform/physics/bullet_math.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kStep = Time::kFixedStep;
constexpr float kRestSpeed = 0.15f;
constexpr float kRestSpin = 0.8f;
constexpr float kSecondsToSleep = 0.3f;

}  // namespace

void BodyState::AdoptWrites() {
    const Entity& entity = body.GetEntity();
    // The shown position starts as NaN, which differs from everything, so the first call takes the
    // entity's pose.
    if (entity.Position() != shownPosition) {
        // Setting the previous position as well makes a teleport jump instead of sweeping across.
        position = previousPosition = shownPosition = entity.Position();
        body.WakeUp();
    }
    if (entity.Rotation() != shownRotation) rotation = previousRotation = shownRotation = entity.Rotation();
}

void BodyState::Show(Vec3 where, Quat facing) {
    Entity& entity = body.GetEntity();
    // Keeps what the entity reads back, since rounding could otherwise pass for a write by the
    // game.
    if (where != shownPosition) shownPosition = entity.SetPosition(where).Position();
    if (facing != shownRotation) shownRotation = entity.SetRotation(facing).Rotation();
}

void BodyState::BeginStep() {
    if (body.setup.kinematic) {
        shownPosition = Vec3(NAN);  // So that it starts from the entity's pose when it is next let go.
        position = previousPosition;
        return;
    }
    AdoptWrites();
    previousPosition = position;
    previousRotation = rotation;
    Show(position, rotation);
}

void BodyState::Accelerate() {
    // Taken before the early return, so that steering a sleeper with zero leaves no flag for a
    // later step.
    const bool steered = std::exchange(body.steered, false);
    // Sleep is decided by Doze, so Bullet's own timer is kept out of it.
    if (rigid) rigid->forceActivationState(IsMoving() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    if (!IsMoving()) return;
    const Body::Setup& setup = body.setup;
    Vec3 &velocity = body.velocity, &spin = body.spin;

    velocity += std::exchange(body.force, kZero) * (kStep / setup.mass);
    if (setup.gravity) velocity += Physics::kGravity * kStep;
    // With a drag of 5 and a step of 0.02 the factor is 0.9. From a drag of 50 on it stays at 0
    // instead of turning the body around.
    if (!steered) velocity *= Clamp01(1 - setup.drag * kStep);
    if (setup.freezeHeight) velocity.y = 0;

    const Vec3 impulse = std::exchange(body.torque, kZero) * kStep;
    // Without a solid shape there is no inertia tensor, and the mass stands in for it.
    spin += rigid ? FromBullet(rigid->getInvInertiaTensorWorld() * ToBullet(impulse)) : impulse / setup.mass;
    spin *= setup.freezeRotation ? 0 : Clamp01(1 - setup.angularDrag * kStep);
    if (const float rate = Length(spin); rate > Body::kMaxSpin) spin *= Body::kMaxSpin / rate;

    if (!rigid) return;
    rigid->setLinearVelocity(ToBullet(velocity));
    rigid->setAngularVelocity(ToBullet(spin));
    rigid->setCenterOfMassTransform(shape->object.getWorldTransform());
}

void BodyState::EndStep() {
    if (!IsMoving()) return;
    if (rigid) {
        body.velocity = FromBullet(rigid->getLinearVelocity());
        body.spin = FromBullet(rigid->getAngularVelocity());
        if (!body.setup.freezeRotation) rotation = FromBullet(rigid->getOrientation());
        // Bullet tracks the collider's centre, not the entity's origin. With a centre 1 up and a
        // scale of 2, an upright body whose mass centre is at height 5 has its entity at 3. The
        // rotation must be updated first.
        position = FromBullet(rigid->getCenterOfMassPosition()) - rotation * (shape->collider.Center() * shape->scale);
    } else {
        position += body.velocity * kStep;
        // A spin of zero has no axis to turn about.
        if (body.spin != kZero) rotation = AngleAxis(Length(body.spin) * kStep * kRadToDeg, body.spin) * rotation;
    }
    Show(position, rotation);
    // Comes after Show, so a body that falls asleep here stays at its true pose, as Interpolate
    // then skips it.
    Doze();
}

void BodyState::Doze() {
    const bool resting =
        SqrLength(body.velocity) < kRestSpeed * kRestSpeed && SqrLength(body.spin) < kRestSpin * kRestSpin;
    body.restSeconds = resting ? body.restSeconds + kStep : 0;
    if (body.restSeconds >= kSecondsToSleep) body.Sleep();
}

void BodyState::Interpolate(float fraction) {
    if (!IsMoving()) return;
    // A pose written since the last frame would otherwise be overwritten by the blend.
    AdoptWrites();
    Show(Lerp(previousPosition, position, fraction),
         previousRotation == rotation ? rotation : Slerp(previousRotation, rotation, fraction));
}

}  // namespace ember
