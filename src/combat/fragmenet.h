#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

class Body;

// Debris: hidden bodies below this entity, which are thrown apart and then fade.
class Fragmenet : public Component {
public:
    void Explore();

    float fMinForce = 350;
    float fMaxForce = 400;
    float fTorque = 5000;
    float fFadeTime = 1.5f;  // until the fade begins

private:
    void OnCreate() override;
    Routine Fade();
    void Hide();

    std::vector<Ref<Body>> rg;
};

}  // namespace ember
