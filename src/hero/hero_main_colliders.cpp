// The damage colliders on the hero's own body, switched by animation events.
#include "hero/hero_main.h"
#include "hero/skill_rules.h"
#include "platform/audio/sound_source.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"

namespace ember {

// ResetData relies on this, so that a collider left on by a clip that was cut short does not go on
// striking.
void Hero_Main::DisableAllWeaponColl() {
    for (const Ref<Entity>& collider :
         {coll_Whirlwind, coll_JumpAttack, Coll_NormalAttack, Coll_NormalAttack_2Hand, Coll_Magnet})
        collider->SetActive(false);
    for (const Ref<Entity>& collider : Coll_Nansa) collider->SetActive(false);
}

// PlayEffect switches the slash off and on again, so a quick second swing restarts it even while
// the first is still showing.
void Hero_Main::Swing(Entity& slash, float push) {
    PlayEffect(slash);
    AddForce(push);
    // Filled when a double-hand weapon is loaded, so it may still be null.
    if (WeaponSound) WeaponSound->Play();
}

// The fourth swing ends the combo with the harder push, 250 instead of 200.
void Hero_Main::Enable_Coll_NormalAttack(int nCombo) {
    if (nCombo == 1) Swing(*comboEffect01, 200);
    if (nCombo == 2) Swing(*comboEffect02, 200);
    if (nCombo == 3) Swing(*comboEffect03, 200);
    if (nCombo == 4) Swing(*comboEffect04, 250);
    Coll_NormalAttack->SetActive(true);
}

// One collider serves every swing, so the number that comes with the event does not matter here.
void Hero_Main::Disable_Coll_NormalAttack(int /*nCombo*/) {
    Coll_NormalAttack->SetActive(false);
}

void Hero_Main::Enable_Coll_NormalAttack_2Hand(int nCombo) {
    if (nCombo == 1) Swing(*comboEffect11, 250);
    if (nCombo == 2) Swing(*comboEffect12, 250);
    if (nCombo == 3) Swing(*comboEffect13, 330);
    Coll_NormalAttack_2Hand->SetActive(true);
}

void Hero_Main::Disable_Coll_NormalAttack_2Hand(int /*nCombo*/) {
    Coll_NormalAttack_2Hand->SetActive(false);
}

void Hero_Main::Enable_Coll_Magnet() {
    Coll_Magnet->SetActive(true);
    PlayEffect(*Effect_Magnet);
}

void Hero_Main::Disable_Coll_Magnet() {
    Coll_Magnet->SetActive(false);
}

// Three pieces of the first set bring in the special collider.
void Hero_Main::Enable_Coll_Charging() {
    (WearsSet(eItemSetType_SET01, 3) ? Coll_SpecialCharging : Coll_Charging)->SetActive(true);
}

// Both go off, so it does not matter which one was enabled, even if the worn set has changed in
// between.
void Hero_Main::Disable_Coll_Charging() {
    Coll_Charging->SetActive(false);
    Coll_SpecialCharging->SetActive(false);
}

void Hero_Main::Enable_Coll_Skill01() {
    // An event that arrives once the hero has gone on to another state must not switch the
    // collider on again.
    if (currentState == state_Whirlwind.get()) coll_Whirlwind->SetActive(true);
}

void Hero_Main::Disable_Coll_Skill01() {
    coll_Whirlwind->SetActive(false);
}

void Hero_Main::Enable_Coll_Skill02() {
    coll_JumpAttack->SetActive(true);
}

void Hero_Main::Disable_Coll_Skill02() {
    coll_JumpAttack->SetActive(false);
}

void Hero_Main::Enable_CollSliding() {
    Coll_Sliding->SetActive(true);
}

void Hero_Main::Disable_CollSliding() {
    Coll_Sliding->SetActive(false);
}

void Hero_Main::Enable_CollWindmill() {
    PlayEffect(*GetEntity().Find("WindmilEffect"));
    Coll_Windmil->SetActive(true);
}

void Hero_Main::Disable_CollWindmill() {
    Coll_Windmil->SetActive(false);
}

// NansaShot leaves its last colliders on, as it clears them only at the next shot, so the end of
// the skill has to do it.
void Hero_Main::EndNansa() {
    for (const Ref<Entity>& collider : Coll_Nansa) collider->SetActive(false);
    Effect_SpecialNansa->SetActive(false);
}

void Hero_Main::Jump() {
    PlayEffect(*Effect_Jump);
}

void Hero_Main::AddForce(float fForce) {
    // The push grows with the attack speed: at a ComboSpeed of 1.5 a force of 200 becomes 300.
    rg->AddForce(GetEntity().Forward() * AnimatorControl->GetFloat("ComboSpeed") * fForce);
}

}  // namespace ember
