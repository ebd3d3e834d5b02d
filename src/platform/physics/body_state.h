#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "platform/physics/body.h"

namespace ember {

struct ColliderState;

// What physics keeps for a body that is switched on.
struct BodyState {
    explicit BodyState(Body& body) : body(body) {}

    bool IsMoving() const { return !body.setup.kinematic && !body.sleeping; }
    // Takes over a pose that the game wrote to the entity, or puts back the true pose after Interpolate.
    void BeginStep();
    // Applies forces, gravity and drag, and hands the result to the solver.
    void Accelerate();
    // Takes the solver's result, or flies freely when there is no solid shape, and moves the entity.
    void EndStep();
    void Interpolate(float fraction);

    Body& body;
    size_t index = 0;  // In the system's list.
    ColliderState* shape = nullptr;
    std::unique_ptr<btRigidBody> rigid;  // While dynamic with a solid shape.
    Vec3 position{0}, previousPosition{0};

private:
    void AdoptWrites();
    void Show(Vec3 where, Quat facing);
    void Doze();

    Quat rotation{1, 0, 0, 0}, previousRotation{1, 0, 0, 0};
    Vec3 shownPosition{NAN};
    Quat shownRotation{0, 0, 0, 0};
};

}  // namespace ember
