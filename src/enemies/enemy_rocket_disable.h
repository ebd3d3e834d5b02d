#pragma once

#include "platform/scene/component.h"

namespace ember {

class HeroWeaponInfo;
class ParticleSystem;
class Body;

// A pooled rocket that flies level, homes on a target and explodes on contact or when its time is up.
class EnemyRocketDisable : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    void SetTarget(const Ref<Entity>& enemy);
    void Explotion();

    float DisableTime = 3;
    float fTargetedSpeed = 25;
    Ref<ParticleSystem> part;  // the trail
    Ref<Entity> Explo;
    Ref<Entity> RocketMesh;              // shown while it is in flight
    Ref<HeroWeaponInfo> heroweaponinfo;  // on an ally's rocket

private:
    Routine Explode();
    Vec3 DirectionToTarget() const;

    float timer = 0;
    Ref<Body> rg;
    Ref<Entity> target;
};

}  // namespace ember
