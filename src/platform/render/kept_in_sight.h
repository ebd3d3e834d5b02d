#pragma once

#include "platform/scene/component.h"

namespace ember {

// A body that the main picture never loses: where an effect that gives way passes in front of it, the effect thins
// to a veil. The one switched on last counts.
class KeptInSight : public Component {
public:
    KeptInSight(float height, float radius) : height(height), radius(radius) {}

    float height;  // metres up from the entity's place
    float radius;  // metres out from its upright axis

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
