#pragma once

#include "platform/scene/component.h"

namespace ember {

class SoundSource;

// A bolt that bursts on a wall is heard there, with the sound it makes on a body. A struck body plays that sound
// itself, and a struck prop its breaking, so those bursts stay quiet here.
class WallBurstSound : public Component {
public:
    // On the burst, which the bolt shows at its first contact.
    Ref<SoundSource> sound;

protected:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool struck = false;
};

}  // namespace ember
