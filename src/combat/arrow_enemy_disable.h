#pragma once

#include "combat/timed_shot.h"

namespace ember {

class Hero;

// An enemy's arrow. It ends at its first contact.
class ArrowEnemyDisable : public TimedShot {
public:
    void SetTarget(const Ref<Hero>& hero);

    float fTargetedSpeed = kHomingSpeed;
    Ref<Hero> target;

protected:
    void Steer() override;
    void OnDisable() override { target = nullptr; }
    void OnTriggerEnter(Collider& other) override { StopOn(other); }
};

}  // namespace ember
