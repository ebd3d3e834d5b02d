/*
 * Puts the guardian and main menus over play and carries out changes of weapon class. Opening
 * either menu pauses the game and takes the play screen away, and closing it undoes both, so the
 * calls must come in pairs. A weapon change takes two steps: ReserveChangeWeapon settles the new
 * class at once, and ChangeWeapon later loads its equipment and ends the reservation.
 */
#include "allies/drone_base.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/pause.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "hero/hero.h"
#include "items/inventory.h"
#include "platform/scene/entity.h"
#include "platform/scene/template.h"
#include "platform/ui/interface.h"
#include "platform/ui/stick.h"
#include "ui/windows/guardian_menu.h"
#include "ui/windows/tutorials.h"

namespace ember {
namespace {

constexpr float kMenuDragCentimetres = 0.5f;

void ShowWithParent(Entity& window, bool shown) {
    window.Parent()->SetActive(shown);
    window.SetActive(shown);
}

int ArmedClasses() {
    return static_cast<int>(std::ranges::count_if(kHeroClasses, [](eWeaponType weaponClass) {
        return Inventory::Instance()->GetEquipItem(eEquipType_LHand, weaponClass) != nullptr;
    }));
}

// Acts only when the drone's state differs from what is earned, so closing the menu with nothing
// changed does not summon it again.
void MatchDroneToEquipment() {
    const Ref<DroneBase> drone = Hero::Instance()->drone;
    const bool earned = DroneBase::IsEarned();
    if (earned == drone->GetEntity().IsActiveSelf()) return;
    earned ? drone->Summon() : drone->UnSummon();
}

}  // namespace

// The world canvas is moved out of sight and not switched off, which would end its name plates and texts.
void Gamemanager::ShowPlayInterface(bool shown) {
    Canvas_Overlay->SetActive(shown);
    Canvas_World->SetLocalPosition({0, shown ? 0 : -1000, 100});
    Canvas_World->Find("HealthBar")->SetActive(shown);
}

// Lets go of the stick, the attack and the skills as if the player had lifted every finger. Skill
// slots count from 1, so the last one is kSkillSlots itself.
void Gamemanager::ReleaseControls() {
    joystick->Release();
    const auto hero = Hero::Instance();
    hero->OnUp_NormalAttack();
    for (int slot = 1; slot <= Hero::kSkillSlots; ++slot) hero->ReleaseSkill(slot);
}

void Gamemanager::OpenGuardianMenu(GuardianMenu& guard) {
    // Kept after the menu closes: EnchantSuccess reports to this guardian, and SaveBeforeLeaving
    // has it deliver its enchant before a save.
    guardian = guard;
    PausePlay();
    dungeonTimer->HideTimer();
    ShowPlayInterface(false);
    guardianMenu->Find("Menu")->SetActive(true);
    ShowWithParent(*guardianMenu, true);
    ReleaseControls();
}

void Gamemanager::CloseGuardianMenu() {
    ResumePlay();
    if (!Hero::Instance()->bTimeFail) dungeonTimer->ShowTimer();
    ShowPlayInterface(true);
    ShowWithParent(*guardianMenu, false);
}

void Gamemanager::EnchantSuccess(bool bWeapon) {
    guardian->Success(bWeapon);
}

void Gamemanager::OpenMenuWindow() {
    // The drag threshold is in pixels, so half a centimetre is worked out from the screen's
    // density: at 254 dots per inch it is 254 * 0.5 / 2.54 = 50 pixels. CloseMenuWindow puts the
    // initial threshold back.
    _eventSystem->dragThreshold = ToInt(_eventSystem->dotsPerInch * kMenuDragCentimetres / 2.54f);
    PausePlay();
    if (currentGameMode == GameMode_Floor) dungeonTimer->HideTimer();
    ShowPlayInterface(false);
    UpdateFotuneText();
    ShowWithParent(*menuWindow, true);
    for (const auto& object : HideObjects) object->SetActive(false);
}

void Gamemanager::CloseMenuWindow() {
    _eventSystem->dragThreshold = nInitpixelDragThreshold;
    ResumePlay();
    // A level explored on after its time-out has no countdown to come back to.
    if (currentGameMode == GameMode_Floor && !Hero::Instance()->bTimeFail) dungeonTimer->ShowTimer();
    ShowPlayInterface(true);
    Inventory::Instance()->falseNewImage();
    ShowWithParent(*menuWindow, false);
    for (const auto& object : HideObjects) object->SetActive(true);

    // The weapon slot lesson waits until two classes have a left-hand item, since with one there
    // is nothing to switch to.
    if (!Record().bTutorial_WeaponSlot && ArmedClasses() >= 2) Tutorials::Instance()->Start_Tuto_WeaponSlot();
    MatchDroneToEquipment();
}

void Gamemanager::OpenLevelSelector() {
    levelSelector->SetActive(true);
}

// The page is filled on the first call; later calls find its child and leave it alone.
void Gamemanager::CreateSkillWindow() {
    Entity& page = *menuWindow->Find("Pages/Skill");
    if (page.ChildCount() == 0) Instantiate(LoadTemplate("SkillWindow/PaladinSkill"), page);
}

// Only reserves the class: the hero plays its change animation when it can, and then calls ChangeWeapon.
void Gamemanager::ReserveChangeWeapon(int nreserveWeapon) {
    if (nreserveWeapon < 0 || nreserveWeapon >= std::ssize(kHeroClasses)) return;
    const eWeaponType wanted = kHeroClasses[nreserveWeapon];
    const auto hero = Hero::Instance();
    if (hero->WeaponType == wanted) return;

    hero->ReserveWeaponChange = wanted;
    const auto inventory = Inventory::Instance();
    inventory->weaponTab.MarkActive(wanted);
    inventory->WeaponTabEnabled(false);
    // WeaponType names the new class from here on, before its equipment is loaded. Until
    // ChangeWeapon runs, ReserveWeaponChange is what tells that the change is still due.
    Record().WeaponType = hero->WeaponType = wanted;
}

// WeaponType already holds the reserved class, so both the sound and the equipment are those of
// the new weapon.
void Gamemanager::ChangeWeapon() {
    const auto hero = Hero::Instance();
    if (hero->WeaponType == eWeaponType_DoubleHand) PlayUISound("Select_Sword");
    if (hero->WeaponType == eWeaponType_Pistol) PlayUISound("Select_Pistol");
    if (hero->WeaponType == eWeaponType_Wand) PlayUISound("Select_Staff");
    hero->LoadEquipWeaponNShield();
    hero->ReserveWeaponChange = eWeaponType_NONE;
}

}  // namespace ember
