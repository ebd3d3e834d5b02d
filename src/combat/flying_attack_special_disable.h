#pragma once

#include "platform/scene/component.h"

namespace ember {

class ParticleSystem;

// A patch of ground that smoulders for a second and then burns whatever stands on it.
class FlyingAttackSpecialDisable : public Component {
public:
    // Call it right after taking the patch. `bEffect` opens with an explosion.
    void StartSkill(bool bEffect, float fScale);

    Ref<ParticleSystem> FireParticle;
    Ref<Entity> Coll;
    Ref<Entity> ExploEffect;
    Ref<Entity> Scale;
    float fTime = 0;
    float fAccumTime = 0;
    bool bEnd = true;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine _StartSkill();
    Routine CollCorutine();
};

}  // namespace ember
