#pragma once

#include "combat/timed_shot.h"

namespace ember {

class EnemyBase;

// One bullet of a heavy-gun volley. A wall ends it; whether it passes through an enemy is the enemy's to decide.
class HeavyGunDisable : public TimedShot {
public:
    void SetTarget(const Ref<Entity>& enemy);

    Ref<EnemyBase> target;
    unsigned nIndexBullet = 0;  // the volley's number

protected:
    void Steer() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
