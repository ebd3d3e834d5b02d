#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// The one-time lessons. Each stops the game until its OK, which marks it as seen in the record.
// A step that is asked for while another is due waits its turn, and one about the play screen waits for play: for a
// window that came up before it showed to close, for a fallen hero to rise, or for the next level when this is left.
class Tutorials : public Component {
public:
    enum class eType_Tutorial {
        TUTORIAL_NONE,
        TUTORIAL_MOVEMENT,
        TUTORIAL_ATTACK,
        TUTORIAL_OPENMENU,
        TUTORIAL_LOOT,
        TUTORIAL_WEAPONSLOT,
        TUTORIAL_LEVELSELECT,
        TUTORIAL_CLOUDSAVE,
        TUTORIAL_MENU_INVEN,
        TUTORIAL_MENU_SHOP,
        TUTORIAL_MENU_SKILL,
        TUTORIAL_MENU_MERC,
    };
    using enum eType_Tutorial;

    static Ref<Tutorials> Instance();

    // These end only after the step has been dismissed.
    Routine _Start_Tuto_Movement() { return Run(TUTORIAL_MOVEMENT); }
    Routine _Start_Tuto_LevelSelect() { return Run(TUTORIAL_LEVELSELECT); }
    Routine _Start_Tuto_CloudSave() { return Run(TUTORIAL_CLOUDSAVE); }

    void Start_Tuto_Attack() { Start(_Start_Tuto_Attack()); }
    void Start_Tuto_Loot() { Start(_Start_Tuto_Loot()); }
    void Start_Tuto_Menu() { Start(_Start_Tuto_Menu()); }
    void Start_Tuto_WeaponSlot() { Start(_Start_Tuto_WeaponSlot()); }

    void Start_Menu_Inven() { Start(_Start_Menu_Inven()); }
    void Start_Menu_Shop() { Start(_Start_Menu_Shop()); }
    void Start_Menu_Skill() { Start(_Start_Menu_Skill()); }
    void Start_Menu_Merc() { Start(_Start_Menu_Merc()); }
    // Starts the walk through the menu's tabs, unless it has been seen.
    void CheckMenuTutorial();

    void OKButton();

    eType_Tutorial current_Tutorial = TUTORIAL_NONE;
    Ref<Entity> mask;
    Ref<ui::Stick> joystickScript;
    Ref<Entity> Mask_Movement, Mess_Movement, JoystickBase, JoystickStick;
    Ref<Entity> Mask_Attack, Mess_Attack;
    Ref<Entity> Mask_Loot, Mess_Loot;
    Ref<Entity> Mask_LvSelect, Mess_LvSelect;
    Ref<Entity> modeButtons;  // Hidden until the hero can act, so the step that points at one must show them.
    Ref<Entity> Mess_CloudSave;
    Ref<Entity> Mask_OpenMenu, Mess_OpenMenu;
    Ref<Entity> Mask_WeaponSlot, Mess_WeaponSlot;
    Ref<ui::Image> Mask_Menu_Inven, Mask_Menu_Shop, Mask_Menu_Skill, Mask_Menu_Merc;
    Ref<Entity> Mess_Menu_Inven, Mess_Menu_Shop, Mess_Menu_Skill, Mess_Menu_Merc;

private:
    Routine _Start_Tuto_Attack() { return Run(TUTORIAL_ATTACK); }
    Routine _Start_Tuto_Loot() { return Run(TUTORIAL_LOOT); }
    Routine _Start_Tuto_Menu() { return Run(TUTORIAL_OPENMENU); }
    Routine _Start_Tuto_WeaponSlot() { return Run(TUTORIAL_WEAPONSLOT); }
    Routine _Start_Menu_Inven() { return Run(TUTORIAL_MENU_INVEN); }
    Routine _Start_Menu_Shop() { return Run(TUTORIAL_MENU_SHOP); }
    Routine _Start_Menu_Skill() { return Run(TUTORIAL_MENU_SKILL); }
    Routine _Start_Menu_Merc() { return Run(TUTORIAL_MENU_MERC); }

    Routine Run(eType_Tutorial step);
    void SetShown(eType_Tutorial step, bool shown);

    bool wasStopped = false;  // A window had stopped the game already, and will start it again itself.
    unsigned due = 0;         // One bit for each step that is on screen or waiting for its turn.
};

}  // namespace ember
