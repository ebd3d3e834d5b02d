/*
 * Moves the hero between standing, walking and changing weapons by requesting the next state
 * object. Idle's update and the walk both look for a reserved weapon change before the attack
 * button and the stick, so a change goes first. AttackOrWalk settles for the idle state whether a
 * held attack strikes or walks, while the walk asks the same combo on each physics step if
 * something has come in reach.
 */
#include "hero/shared_states.h"

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero_action.h"
#include "hero/hero_main.h"
#include "items/inventory.h"
#include "platform/physics/body.h"

namespace ember {
namespace {

constexpr float kRunSpeed = 9;

// Null when the attack is not held, and also when the normal slot holds an action that is not a
// HeroCombo, so callers test it.
const HeroCombo* HeldCombo(const Hero_Main& hero) {
    return hero.AttackHeld() ? dynamic_cast<const HeroCombo*>(hero.NormalSlot) : nullptr;
}

}  // namespace

bool AttackOrWalk(Hero_Main& hero) {
    if (hero.bNonAttacking) return false;
    const HeroCombo* combo = HeldCombo(hero);
    const bool walks = combo && combo->WalksInstead();
    IHeroState& next = walks ? *hero.state_Movement : *hero.NormalSlot;
    // A state that is already current is not requested again.
    if (hero.currentState != &next) hero.RequestState(next);
    return !walks;
}

// A button that is still held starts its action again.
void Hero_State_Idle::InitState() {
    Animate(0);
    if (hero.AttackHeld())
        AttackOrWalk(hero);
    else
        hero.PressHeldSkill();
}

void Hero_State_Idle::UpdateState() {
    if (Record().stat.fCurHP == 0) return hero.Die();
    if (hero.bPause) return;
    if (hero.ReserveWeaponChange != eWeaponType_NONE)
        hero.RequestState(*hero.state_ChangeWeapon);
    else if (hero.AttackHeld())
        AttackOrWalk(hero);
    else if (StickDirection())
        hero.RequestState(*hero.state_Movement);
}

void Hero_State_Movement::InitState() {
    Animate(1);
    hero.rg->WakeUp();
}

void Hero_State_Movement::EndState() {
    hero.rg->Sleep();
}

void Hero_State_Movement::FixedUpdate() {
    if (hero.bPause) return;
    if (hero.ReserveWeaponChange != eWeaponType_NONE) return hero.RequestState(*hero.state_ChangeWeapon);
    const HeroCombo* combo = HeldCombo(hero);
    std::optional<Vec3> direction = StickDirection();
    // The stick wins; the combo's own step counts only while the stick is at rest.
    if (!direction && combo) direction = combo->StepDirection();
    if (!direction) return GoIdle();
    // Walking with the attack held, the hero strikes at the first thing that comes in reach.
    if (combo && combo->HasTargetInReach()) return hero.RequestState(*hero.NormalSlot);
    hero.Face(*direction);
    Walk(*direction, kRunSpeed * hero.fMoveSpeed);
}

void Hero_State_ChangeWeapon::InitState() {
    Animate(2);
    bChangeWeapon = false;
}

void Hero_State_ChangeWeapon::UpdateState() {
    if (hero.bPause) return;
    if (bChangeWeapon) return GoIdle();
    if (hero.AnimatorControl->InTransition() || !Ended("CW")) return;
    // Set before the swap, so the next update goes idle and EndState knows that the change went
    // through.
    bChangeWeapon = true;
    Animate(0);
    hero.fAddAttackSpeed = 0;
    Gamemanager::Instance()->ChangeWeapon();
    MyInfo::Instance().UpdateStat();
}

// A change that was cut short is still reserved, and is played again from the idle state.
void Hero_State_ChangeWeapon::EndState() {
    if (bChangeWeapon) Inventory::Instance()->WeaponTabEnabled(true);
}

}  // namespace ember
