#pragma once

#include "platform/scene/component.h"
#include "platform/scene/pool.h"

namespace ember {

// The pools of the hero's spells; the last two serve the Paladin.
class MagicianObjectPool : public Component {
public:
    void AllDisablePoolObject();

    Ref<Pool> FireBall, BigFireBall, FireBird, IceBird, Hydra, FrostHydra, Meteo, FrostMeteo, Orb_Fire, Orb_Ice,
        FrostBall, FrostShot, PillarFire, Hurricane;
};

}  // namespace ember
