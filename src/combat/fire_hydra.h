#pragma once

#include "combat/stationary_fighter.h"

namespace ember {

class Animator;

// The Magician's hydra, of fire or of frost: it rises from the ground, spits for a while and sinks back.
class FireHydra : public StationaryFighter {
public:
    FireHydra() { Handle("Shot", &FireHydra::Shot); }

    void Attack();
    // The attack clip's event.
    void Shot();

    bool bFireHydra = true;
    Ref<Entity> ShotDummy;
    Ref<Animator> AnimatorControl;
    float fInitAttackTime = 0.8f;
    float fAttackTime = 1;
    float fAccumTime = 0;
    float fInitLiveTime = 15;
    float fAccumLiveTime = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace ember
