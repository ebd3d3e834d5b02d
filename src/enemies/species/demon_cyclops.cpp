/*
 * Ties the clip events of a club-swinging boss to its second hit area, its spikes and its sounds,
 * while the Begin methods add a cry to the state that Boss starts. In the last phase Interrupt
 * sends it once into State_SpecialAttack05, which makes it faster.
 */
#include "combat/linear_spike.h"
#include "enemies/species/melee_bosses.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/entity.h"

namespace ember {

Demon_Cyclops::Demon_Cyclops() : Boss(kExperienceRelic, {kSpecial1}) {
    useRimShader = true;
    Handle("Enable_Coll_Skill02", &Demon_Cyclops::Enable_Coll_Skill02);
    Handle("Disable_Coll_Skill02", &Demon_Cyclops::Disable_Coll_Skill02);
    Handle("Spike", &Demon_Cyclops::Spike);
    Handle("Rage", &Demon_Cyclops::Rage);
    HandleWithSound("FootStepLeft", FootStep_Left);
    HandleWithSound("FootStepRight", FootStep_Right);
    HandleWithSound("_Swing01", Swing01);
    HandleWithSound("_Swing02", Swing02);
}

bool Demon_Cyclops::Interrupt(eEnemyState /*during*/) {
    return RagesWith(State_SpecialAttack05);
}

void Demon_Cyclops::Begin_Attack() {
    Boss::Begin_Attack();
    (Random::Range(0, 2) == 0 ? sound_Attack01 : sound_Attack02)->SetActive(true);
}

void Demon_Cyclops::Begin_SpecialAttack01() {
    Boss::Begin_SpecialAttack01();
    sound_Skill01->SetActive(true);
}

void Demon_Cyclops::Begin_SpecialAttack02() {
    Boss::Begin_SpecialAttack02();
    sound_AttackStandby->SetActive(true);
}

void Demon_Cyclops::Begin_SpecialAttack05() {
    Boss::Begin_SpecialAttack05();
    sound_Roar->SetActive(true);
    // This builds on the agent's speed of the moment, so a second entry would compound it: 4
    // becomes 6, then 9.
    SetRageSpeed(1.5f, agent->speed * 1.5f);
}

void Demon_Cyclops::Spike() {
    spike->Boom();
}

void Demon_Cyclops::Disable_Coll() {
    Boss::Disable_Coll();
    // Either attack may have been cut short, so both hit areas are closed.
    Disable_Coll_Skill02();
}

void Demon_Cyclops::Fall() {
    sound_Die->SetActive(true);
}

}  // namespace ember
