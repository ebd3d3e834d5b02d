#pragma once

#include "platform/scene/component.h"

namespace ember {

// While one is switched on, scaled time stands still, whatever the time scale says. It is for the screens that a phone
// would show over a suspended game, which must leave the game's own pause as they found it.
class PlayHold : public Component {
public:
    static bool IsHeld();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
