#pragma once

#include "platform/scene/component.h"

namespace ember {

// Keeps a weightless body's feet on the floor. Under gravity a dash would fly off a ramp, and a body without friction,
// which slides well along walls, would slide down it.
class GroundFollower : public Component {
protected:
    void OnFixedUpdate() override;
};

}  // namespace ember
