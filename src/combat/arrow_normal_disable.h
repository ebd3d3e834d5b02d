#pragma once

#include "combat/timed_shot.h"

namespace ember {

class EnemyBase;

// An arrow or bullet of the hero's side. It may home on an enemy, and may pierce what it strikes.
class ArrowNormalDisable : public TimedShot {
public:
    // With none it flies on as it was shot.
    void SetTarget(const Ref<Entity>& enemy);

    Ref<EnemyBase> target;

protected:
    void Steer() override;
    void OnDisable() override { target = nullptr; }
    void OnTriggerEnter(Collider& other) override;

private:
    bool Pierces() const;
};

}  // namespace ember
