/*
 * Lets an item fall into the level. Fortune items leave through FotuneEffectDisable; the rest take
 * a pooled object and a landing sound chosen by kind. The sound name doubles as the test for
 * whether a kind can lie in a level at all.
 */
#include "combat/object_pool.h"
#include "game/sound/sound_manager.h"
#include "items/drop_item_disable.h"
#include "items/fotune_effect_disable.h"
#include "items/item_manager.h"
#include "items/item_rules.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {
namespace {

constexpr float kDropHeight = 1.5f;

// Empty for the kinds that never lie in a level, and for a weapon of no type.
std::string LandingSoundName(const ItemBase& item) {
    if (item.ItemType == eItemType_Relic) return "Item_Ring";
    if (item.ItemType == eItemType_HealingPosion || item.ItemType == eItemType_ManaPosion) return "Item_Potion";
    return IsEnchantScroll(item.ItemType) ? "Item_Scroll" : GearSoundName(item);
}

}  // namespace

void ItemManager::Drop(const ItemPtr& DropItem, Vec3 position, float fDropForce) {
    if (!DropItem) return;
    // The position is a copy, so the caller's own stays where it was.
    position.y += kDropHeight;
    if (IsFortune(DropItem->ItemType)) {
        return FotuneEffectDisable::Take(DropItem, position)->Flip();
    }
    const std::string soundName = LandingSoundName(*DropItem);
    // A weapon of no type has no sound name either, yet it still drops.
    if (soundName.empty() && DropItem->ItemType != eItemType_Weapon) return;
    const soundPool* sound = SoundManager::Instance()->GetSound(soundName);
    const Ref<Entity> object = ObjectPool::Instance()->DropItem_Armor->Take(position);
    object->Get<DropItemDisable>()->Drop(DropItem, sound ? sound->pool : nullptr, true, fDropForce);
}

}  // namespace ember
