#pragma once

#include "platform/scene/component.h"

namespace ember {

// On a fire bird: counts the enemies that it strikes, which strengthens the hero's next meteors.
class EagleStrike : public Component {
protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
