#pragma once

#include "platform/scene/component.h"

namespace ember {

class Body;

// A pooled missile that is shot at the hero and ends at its first contact. No scene places it.
class MagicMissileDisable : public Component {
public:
    MagicMissileDisable() { Handle("Shoot", &MagicMissileDisable::Shoot); }

    void Shoot();

    float timer = 0;
    float DisableTime = 3;
    Ref<Body> rg;

protected:
    void OnCreate() override;
    void OnEnable() override { timer = 0; }
    void OnUpdate() override;
    void OnTriggerEnter(Collider&) override { End(); }

private:
    void End();
};

}  // namespace ember
