/*
 * Turns a type of hit into an effect taken from the matching pool. Instance looks the component up
 * below the ObjectPool's object at each call and gives none while there is no ObjectPool.
 */
#include "combat/hit_effect_pool.h"

#include "combat/object_pool.h"
#include "platform/core/draw.h"
#include "platform/scene/entity.h"

namespace ember {

Ref<HitEffectPool> HitEffectPool::Instance() {
    const Ref<ObjectPool> pools = ObjectPool::Instance();
    return pools ? pools->GetEntity().Find("HitEffectPool")->Get<HitEffectPool>() : nullptr;
}

Ref<Pool> HitEffectPool::PoolFor(HitEffectType type) const {
    switch (type) {
        // The four types with variants draw one of their pools at each call; the others have a
        // single pool.
        case HitType_Normal: return DrawFrom(NormalEffect);
        case HitType_Fire: return DrawFrom(FireEffect);
        case HitType_Cold: return DrawFrom(ColdEffect);
        case HitType_Light: return DrawFrom(LightEffect);
        case HitType_Stun: return StunEffect;
        case HitType_Bullet: return BulletEffect;
        case HitType_Arrow: return ArrowEffect;
        case HitType_ArmorPiercing: return ArmorPiercingEffect;
        default: return nullptr;
    }
}

Ref<Entity> HitEffectPool::Play_HitEffect(HitEffectType type, Entity& Trans, bool bChild) {
    const Ref<Pool> pool = PoolFor(type);
    // HitType_None ends here.
    if (!pool) return nullptr;
    return bChild ? pool->Take(Trans) : pool->Take(Trans.Position());
}

}  // namespace ember
