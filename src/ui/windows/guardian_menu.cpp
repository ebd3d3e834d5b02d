/*
 * Opens the enchant menu at the altar and brings a successful enchant to the player's set items.
 * Success notes what is owed and starts the celebration, and DeliverEnchant pays it at the end of
 * that or when the altar is disabled, whichever comes first.
 */
#include "ui/windows/guardian_menu.h"

#include "combat/object_pool.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "items/drop_item_disable.h"
#include "items/inventory.h"
#include "platform/scene/entity.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

constexpr float kCelebrationSeconds = 2.5f;

// Sets the level rather than adding to it, so repeating it does no harm. Without the weapons flag,
// every set item that is not a weapon is taken.
void RaiseSetItems(const std::vector<ItemPtr>& items, bool weapons, int level) {
    for (const ItemPtr& item : items)
        if (item->IsSet() && (item->ItemType == eItemType_Weapon) == weapons) item->nItemLevel = level;
}

}  // namespace

void GuardianMenu::OnTriggerEnter(Collider&) {
    if (!bEnd) Gamemanager::Instance()->OpenGuardianMenu(*this);
}

void GuardianMenu::OnDisable() {
    DeliverEnchant();
}

void GuardianMenu::Success(bool bWeapon) {
    bEnd = true;
    // Noted before the routine starts, so that OnDisable finds the debt however early the
    // celebration stops.
    owed = bWeapon ? Owed::Weapons : Owed::Armor;
    Start(Celebrate(bWeapon));
}

Routine GuardianMenu::Celebrate(bool bWeapon) {
    Particle->SetActive(true);
    co_await RealSeconds(kCelebrationSeconds);
    Sucess->SetActive(true);
    Success_Sound->SetActive(true);
    MessageLine::Instance()->AddMessage(
        [key = bWeapon ? "Game_Enchant_sucessWeapon" : "Game_Enchant_sucessArmor"] {
            return LocalizationText::GetText(key);
        },
        1);
    DeliverEnchant();
}

void GuardianMenu::DeliverEnchant() {
    if (owed == Owed::Nothing) return;
    // The debt is cleared as it is read, so the second of the two calls returns at once.
    const bool weapons = std::exchange(owed, Owed::Nothing) == Owed::Weapons;
    _CharacterInfo& record = Record();
    // The record must hold the new set level by now, as it is only read here.
    const int level = weapons ? record.nSetWeaponLevel : record.nSetArmorLevel;
    RaiseSetItems(record.MyItemList, weapons, level);
    RaiseSetItems(record.MyPorterBagList, weapons, level);
    // Saved before the scene is tested, so the enchant is kept even when the scene is closing.
    MyInfo::Instance().Save_currentCharInfo();

    // When the whole scene is going, only the record matters.
    if (!Gamemanager::Instance() || !Gamemanager::Instance()->IsActiveAndEnabled()) return;
    // The keeper falls in this room, so its set pieces may still lie about: their plates say what they will be.
    for (const Ref<Entity>& drop : ObjectPool::Instance()->DropItem_Armor->InUse())
        drop->Get<DropItemDisable>()->TakeSetLevel();
    Inventory::Instance()->UpdateAllItemLevel();
    MyInfo::Instance().UpdateStat();
}

}  // namespace ember
