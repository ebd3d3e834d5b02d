#include "ui/windows/tutorials.h"

#include "game/record/my_info.h"
#include "hero/hero.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/stick.h"

namespace ember {
namespace {

using Step = Tutorials::eType_Tutorial;

// The walk through the menu's pages is shown over the open menu; every other step over the play screen.
bool IsMenuPage(Step step) {
    return step >= Step::TUTORIAL_MENU_INVEN;
}

// The steps of a level's title come before the hero may act, each after the one before.
bool IsTitleStep(Step step) {
    return step == Step::TUTORIAL_MOVEMENT || step == Step::TUTORIAL_LEVELSELECT || step == Step::TUTORIAL_CLOUDSAVE;
}

// A step about the play screen waits for play: not over a window that stopped the game, nor over the door of a level
// or a result window, under which time runs on for a hero taken out of the fight, nor over a fallen hero.
bool MayShow(Step step) {
    if (IsMenuPage(step)) return true;
    if (Time::Scale() == 0) return false;
    if (IsTitleStep(step)) return true;
    const Ref<Hero> hero = Hero::Instance();
    return hero && !hero->bNonAttacking && !hero->bDie;
}

unsigned BitOf(Step step) {
    return 1u << static_cast<unsigned>(step);
}

void MarkSeen(Step step) {
    _CharacterInfo& record = Record();
    switch (step) {
        case Step::TUTORIAL_MOVEMENT: record.bTutorial_Movement = true; break;
        case Step::TUTORIAL_ATTACK: record.bTutorial_Attack = true; break;
        case Step::TUTORIAL_OPENMENU: record.bTutorial_OpenInven = true; break;
        case Step::TUTORIAL_LOOT: record.bTutorial_Loot = true; break;
        case Step::TUTORIAL_WEAPONSLOT: record.bTutorial_WeaponSlot = true; break;
        case Step::TUTORIAL_LEVELSELECT: record.bTutorial_LevelSelect = true; break;
        case Step::TUTORIAL_CLOUDSAVE: record.bTutorial_Cloud = true; break;
        case Step::TUTORIAL_MENU_MERC: record.bTutorial_Menu = true; break;
        default: break;
    }
}

}  // namespace

Ref<Tutorials> Tutorials::Instance() {
    return FindSingleton<Tutorials>();
}

void Tutorials::CheckMenuTutorial() {
    if (!Record().bTutorial_Menu) Start_Menu_Inven();
}

Routine Tutorials::Run(eType_Tutorial step) {
    if (due & BitOf(step)) co_return;
    due |= BitOf(step);
    if (step == TUTORIAL_WEAPONSLOT) co_await Seconds(0.1f);
    for (;;) {
        while (current_Tutorial != TUTORIAL_NONE) co_await NextFrame();
        current_Tutorial = step;
        if (step == TUTORIAL_MOVEMENT) joystickScript->SetEnabled(false);
        if (step == TUTORIAL_MOVEMENT || step == TUTORIAL_OPENMENU) co_await RealSeconds(1);
        if (MayShow(step)) break;
        // A window came up in that second, as the menu does when Tab goes down at once, or the level is being left.
        // The step speaks of the play screen, so it gives the window the screen, its own steps too, and comes back
        // once play runs again.
        current_Tutorial = TUTORIAL_NONE;
        if (step == TUTORIAL_MOVEMENT) joystickScript->SetEnabled(true);
        while (!MayShow(step)) co_await NextFrame();
    }
    if (!mask->IsActiveSelf()) wasStopped = Time::Scale() == 0;
    mask->SetActive(true);
    SetShown(step, true);
    Time::SetScale(0);

    while (current_Tutorial == step) co_await NextFrame();
    co_await Seconds(0.01f);
}

void Tutorials::SetShown(eType_Tutorial step, bool shown) {
    const auto show = [shown](const auto&... objects) { (objects->SetActive(shown), ...); };
    const auto showTab = [&](ui::Image& highlight, const Ref<Entity>& message) {
        highlight.color = kWhite.WithAlpha(shown ? 1 : 0);
        show(message);
    };
    switch (step) {
        case TUTORIAL_NONE: break;
        case TUTORIAL_MOVEMENT: return show(JoystickBase, JoystickStick, Mask_Movement, Mess_Movement);
        case TUTORIAL_ATTACK: return show(Mask_Attack, Mess_Attack);
        case TUTORIAL_OPENMENU: return show(Mask_OpenMenu, Mess_OpenMenu);
        case TUTORIAL_LOOT: return show(Mask_Loot, Mess_Loot);
        case TUTORIAL_WEAPONSLOT: return show(Mask_WeaponSlot, Mess_WeaponSlot);
        case TUTORIAL_LEVELSELECT: return show(modeButtons, Mask_LvSelect, Mess_LvSelect);
        case TUTORIAL_CLOUDSAVE: return show(Mess_CloudSave);
        case TUTORIAL_MENU_INVEN: return showTab(*Mask_Menu_Inven, Mess_Menu_Inven);
        case TUTORIAL_MENU_SHOP: return showTab(*Mask_Menu_Shop, Mess_Menu_Shop);
        case TUTORIAL_MENU_SKILL: return showTab(*Mask_Menu_Skill, Mess_Menu_Skill);
        case TUTORIAL_MENU_MERC: return showTab(*Mask_Menu_Merc, Mess_Menu_Merc);
    }
}

void Tutorials::OKButton() {
    const eType_Tutorial step = std::exchange(current_Tutorial, TUTORIAL_NONE);
    due &= ~BitOf(step);
    SetShown(step, false);
    if (step == TUTORIAL_MENU_INVEN) return Start_Menu_Shop();
    if (step == TUTORIAL_MENU_SHOP) return Start_Menu_Skill();
    if (step == TUTORIAL_MENU_SKILL) return Start_Menu_Merc();
    if (step == TUTORIAL_MOVEMENT) joystickScript->SetEnabled(true);

    MarkSeen(step);
    MyInfo::Instance().Save_currentCharInfo();
    mask->SetActive(false);
    if (!std::exchange(wasStopped, false)) Time::SetScale(1);
}

}  // namespace ember
