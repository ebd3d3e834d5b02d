#pragma once

#include "platform/scene/component.h"

namespace ember {

// A pooled spell that toggles its own collider for as long as it lasts. Every switch-on is a fresh contact, so what
// stands inside is struck once per two toggles.
class PulsingArea : public Component {
public:
    static constexpr float kUsualSeconds = 3.5f;

    void CollChange();

    float timer = 0;
    float DisableTime = kUsualSeconds;
    float fInvokeTime = 0.1f;
    Ref<Collider> coll;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
};

// Stays where the whirlwind began.
class HurricaneDisable : public PulsingArea {};

}  // namespace ember
