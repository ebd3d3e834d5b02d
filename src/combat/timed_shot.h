#pragma once

#include "platform/scene/component.h"

namespace ember {

class Body;
class Collider;
class TrailRenderer;

// A pooled shot that flies with its body's velocity until its time is up, counted in physics steps.
class TimedShot : public Component {
public:
    float timer = 0;
    float DisableTime = 1;
    Ref<Body> rg;
    Ref<TrailRenderer> trail;

protected:
    static constexpr float kHomingSpeed = 25;

    // Each physics step, before the time is checked.
    virtual void Steer() = 0;
    // Level, whatever the goal's height. Returns the direction.
    Vec3 FlyTowards(Vec3 goal, float speed);
    void End();
    // Ends the shot at what it struck; a wall shows the shot's hit there.
    void StopOn(const Collider& other);

    void OnCreate() override;
    void OnEnable() override;
    void OnFixedUpdate() override;
};

}  // namespace ember
