#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

struct BodyState;

// Lets physics move its entity, unless kinematic. Its shape is the first solid collider on the same
// entity; with only triggers it flies through everything. Writing the entity's pose teleports it.
// Deactivation clears its velocities.
class Body : public Component {
public:
    struct Setup {
        float mass = 1;
        float drag = 0;  // Share of the velocity lost each second.
        float angularDrag = 0.05f;
        float friction = 0.6f;
        float bounce = 0;
        bool kinematic = false;
        bool gravity = true;
        bool freezeRotation = false;
        bool freezeHeight = false;
    };
    static constexpr float kMaxSpin = 7;  // Radians a second.

    Body();
    explicit Body(const Setup& setup);
    ~Body() override;

    const Setup& Settings() const { return setup; }
    float Mass() const { return setup.mass; }
    void SetDrag(float value) { setup.drag = value; }
    bool IsKinematic() const { return setup.kinematic; }
    // Becoming kinematic clears the velocities.
    void SetKinematic(bool value);
    void SetGravity(bool value);

    // A kinematic body ignores all of these.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    // The same for a body steered at a set speed each step: it moves at this velocity through the coming step, and its
    // drag slows it only from the next one on.
    void Steer(Vec3 value);
    Vec3 AngularVelocity() const { return spin; }
    // For the next step only: the velocity changes by force x 0.02 / mass.
    void AddForce(Vec3 value);
    void AddTorque(Vec3 value);

    // True once a dynamic body has come to rest, until something moves it.
    bool IsSleeping() const { return sleeping; }
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend struct BodyState;
    void Halt();
    void SetupChanged();

    Setup setup;
    Vec3 velocity{0};
    Vec3 spin{0};
    Vec3 force{0};
    Vec3 torque{0};
    bool sleeping = false;
    bool steered = false;  // Until the next step.
    float restSeconds = 0;
    std::unique_ptr<BodyState> state;  // Only while switched on.
};

}  // namespace ember
