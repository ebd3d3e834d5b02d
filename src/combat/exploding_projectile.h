#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

class Body;
class ParticleSystem;

// A pooled projectile of either side. At its first contact it stops and shows its explosion, whose collider hurts
// for a moment; when its time is up first, it fades out.
class ExplodingProjectile : public Component {
public:
    float timer = 0;
    bool bTimer = true;
    float DisableTime = 1;
    bool bAlwaysThrough = false;
    bool bExpolsion = false;      // has struck
    Ref<Entity> ExpolsionEffect;  // optional, as is its collider
    Ref<ParticleSystem> ExpolsionParticle;
    Ref<Collider> ExpolsionCollider;
    Ref<Body> rg;

protected:
    virtual void BeginFlight() = 0;
    // Stops the flight's particles and hides its solid parts.
    virtual void EndFlight() = 0;
    virtual bool FlightLingers() const = 0;
    virtual void OnTimeUp() {}
    virtual void OnStruck() {}

    static void Show(const std::vector<Ref<Entity>>& parts, bool shown);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowBurstWhereItMet(const Collider& other);
    Routine FadeOut();
    Routine Explode();

    Vec3 explosionPlace;  // the burst's own place on the shot, to which each flight returns it
};

}  // namespace ember
