#pragma once

#include <string>

#include "combat/hit_effect_type.h"
#include "platform/scene/component.h"

namespace ember {

class SoundSource;

// An arrow or a bullet that stops on a wall shows there the small hit it shows on a body, and is heard as on one.
class WallHit : public Component {
public:
    // Gives the shot a switched-on child that sounds the clip when asked and plays it out after the shot has gone.
    static WallHit& AddTo(Entity& shot, HitEffectType effect, std::string clip);

    HitEffectType effect = HitType_None;
    Ref<SoundSource> sound;

    // Where the shot stands as it stops.
    void Show();
};

}  // namespace ember
