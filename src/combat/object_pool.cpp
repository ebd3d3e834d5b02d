/*
 * Keeps the first ObjectPool in a global slot and across scenes, and empties the pools of all
 * three registries. Each registry clears the pools directly below its own object.
 */
#include "combat/object_pool.h"

#include "combat/hit_effect_pool.h"
#include "combat/magician_object_pool.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

struct FirstRegistry {
    Ref<ObjectPool> created;
};

// A registry's pools are the children of its object.
void DisableChildPools(const Entity& registry) {
    for (const Ref<Entity>& child : registry.Children())
        if (const Ref<Pool> pool = child->Get<Pool>()) pool->DisableAll();
}

}  // namespace

Ref<ObjectPool> ObjectPool::Instance() {
    const Ref<ObjectPool>& created = Global<FirstRegistry>().created;
    // Until an OnCreate has filled the slot, the component is searched for instead.
    return created ? created : FindComponent<ObjectPool>(true);
}

void ObjectPool::OnCreate() {
    Ref<ObjectPool>& created = Global<FirstRegistry>().created;
    // A later registry goes before it can touch the slot, so references to the first stay good.
    if (created) return GetEntity().DestroyNow();
    created = this;
    Scenes::KeepAcrossScenes(GetEntity());
}

void ObjectPool::SetObjectsInGame() {
    const Ref<Entity> canvas = FindEntity("Canvas(HealthBar)");
    CombatTextPool = canvas->Find("CombatText")->Get<Pool>();
    AnimTextPool = canvas->Find("AnimText")->Get<Pool>();
    ItemNameToolTip = canvas->Find("ItemNameToolTip")->Get<Pool>();
}

void ObjectPool::AllDisablePoolObject() {
    // DisableChildPools looks only one level down, so the pools below the HitEffectPool's object
    // need this call of their own.
    HitEffectPool::Instance()->AllDisablePoolObject();
    DisableChildPools(GetEntity());
    // These hang on the canvas and not below this object, and are unset until SetObjectsInGame has
    // run.
    for (const Ref<Pool>& pool : {CombatTextPool, AnimTextPool, ItemNameToolTip})
        if (pool) pool->DisableAll();
}

void HitEffectPool::AllDisablePoolObject() {
    DisableChildPools(GetEntity());
}

void MagicianObjectPool::AllDisablePoolObject() {
    DisableChildPools(GetEntity());
}

}  // namespace ember
