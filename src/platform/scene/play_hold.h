#pragma once

#include "platform/scene/component.h"

namespace ember {

// While one is switched on, scaled time stands still, whatever the time scale says. It is for screens that may come
// over play and over a pause alike, as those that a phone shows over a suspended game, and must leave the game's own
// pause as they found it.
class PlayHold : public Component {
public:
    static bool IsHeld();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember
