#pragma once

#include "platform/scene/component.h"

namespace ember {

class Body;

class GrenadeDisable : public Component {
public:
    // `effective` scales the blast and its look.
    void SetEffective(float initRadius, float effective, float fAddStunTime, float fAddDamge);
    void Throw(Vec3 dir, float fForce);

    Ref<Body> rg;
    Ref<Entity> coll;
    Ref<Entity> ExplosionEffect;
    Ref<Entity> shell;  // what is seen until it explodes
    float fExplosionTime = 3;
    float fDisableTime = 2;
    float fAccumTime = 0;
    bool bExplosion = false;
    Vec3 InitScale{1.5f};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine Explosion();
};

}  // namespace ember
