/*
 * Maps a weapon's type to one of three tabs and sets that tab's widgets. ShowWeapon() and
 * ShowEmpty() undo each other, so a widget that one changes must be set back in the other.
 * MarkActive() and SetEnabled() work on all three tabs.
 */
#include "items/weapon_tab.h"

#include "game/text/localization_text.h"
#include "items/item_manager.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "ui/windows/message_line.h"

namespace ember {

void WeaponTab::TellWhatOpens(int number) {
    static constexpr const char* kNeeds[] = {"Message_NeedMelee", "Message_NeedGun", "Message_NeedMagic"};
    if (number < 0 || number >= std::ssize(kNeeds)) return;
    // The text is looked up when the function is called, which may be after this call returns, so
    // `number` is captured by value.
    MessageLine::Instance()->AddMessage([number] { return LocalizationText::GetText(kNeeds[number]); }, 0);
}

WeaponTab::Tab& WeaponTab::Of(eWeaponType type) {
    switch (WeaponClassOf(type)) {
        case eWeaponType_Pistol: return GunTab;
        case eWeaponType_Wand: return MagicTab;
        default: return MeleeTab;
    }
}

void WeaponTab::ShowWeapon(const ItemBase& weapon) {
    Tab& tab = Of(weapon.weaponType);
    tab.button->interactable = true;
    tab.icon->sprite = weapon.Icon;
    tab.icon->GetEntity().SetActive(true);
    tab.rarity->color = ItemManager::GetItemColor(weapon);
    tab.basic->SetActive(false);
    tab.locked->SetActive(false);
}

void WeaponTab::ShowEmpty(eWeaponType type) {
    Tab& tab = Of(type);
    tab.button->interactable = false;
    tab.icon->GetEntity().SetActive(false);
    tab.rarity->color = kBlack;
    tab.basic->SetActive(true);
    tab.locked->SetActive(true);
}

void WeaponTab::MarkActive(eWeaponType heroClass) {
    // Of() returns a reference to a member, so comparing addresses finds exactly one tab.
    for (Tab* tab : {&MeleeTab, &GunTab, &MagicTab}) tab->active->SetActive(tab == &Of(heroClass));
}

void WeaponTab::SetEnabled(bool enabled) {
    for (Tab* tab : {&MeleeTab, &GunTab, &MagicTab}) {
        // Leaves `interactable` alone, which ShowWeapon() and ShowEmpty() decide.
        tab->button->SetEnabled(enabled);
        tab->disabled->SetActive(!enabled);
    }
}

}  // namespace ember
