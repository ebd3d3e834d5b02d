#pragma once

#include "items/item_kinds.h"
#include "items/item_widgets.h"

namespace ember {

// The three tabs that show the worn weapon of each class and switch the hero between them.
struct WeaponTab {
    struct Tab {
        Ref<ui::Button> button;
        Ref<ui::Image> icon;
        Ref<ui::Image> rarity;
        Ref<Entity> basic;     // the picture shown without a weapon
        Ref<Entity> active;    // marks the hero's class
        Ref<Entity> disabled;  // covers the tab during a change of class
        // Over the greyed tab of a class without a weapon: a padlock that, tapped or keyed, tells what opens it.
        Ref<Entity> locked;
    };

    // The notice of the locked tab `number` (0 melee, 1 gun, 2 magic): what to wear to play that class.
    static void TellWhatOpens(int number);

    Tab& Of(eWeaponType type);
    void ShowWeapon(const ItemBase& weapon);
    void ShowEmpty(eWeaponType type);
    void MarkActive(eWeaponType heroClass);
    void SetEnabled(bool enabled);

    Tab MeleeTab, GunTab, MagicTab;
};

}  // namespace ember
