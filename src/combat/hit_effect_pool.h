#pragma once

#include <vector>

#include "combat/hit_effect_type.h"
#include "platform/scene/component.h"

namespace ember {

class Pool;

class HitEffectPool : public Component {
public:
    static Ref<HitEffectPool> Instance();

    // With `bChild` the effect takes the pose of `Trans` and may follow it; without, only its position. Returns the
    // effect, or none for a type that shows nothing.
    Ref<Entity> Play_HitEffect(HitEffectType type, Entity& Trans, bool bChild);
    void AllDisablePoolObject();

    std::vector<Ref<Pool>> NormalEffect, FireEffect, ColdEffect, LightEffect;  // variants, drawn at random
    Ref<Pool> StunEffect, BulletEffect, ArrowEffect, ArmorPiercingEffect;

private:
    Ref<Pool> PoolFor(HitEffectType type) const;
};

}  // namespace ember
