/*
 * Gives two monsters their own behaviour, a timed guard and a death in fragments. The guard is a
 * state of its own: its begin hook draws a duration and raises the defence, its routine counts the
 * frames, and its end hook restores what the begin hook saved. Each override runs the base version
 * first and adds its own part after.
 */
#include "enemies/species/odd_monsters.h"

#include "combat/fragmenet.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {

Enemy_TreeScorpion::Enemy_TreeScorpion()
    : Monster({"TreeScorpion_Attack", "TreeScorpion_Hit", "TreeScorpion_Hit", "Orc_Die"}, Thrown(800, 1200)) {
    Handle("Defense", &Enemy_TreeScorpion::Defense);
}

void Enemy_TreeScorpion::Begin_SpecialAttack01() {
    Monster::Begin_SpecialAttack01();
    fDefenseTime = Random::Range(fMinDefenseTime, fMaxDefenseTime);
    fAccumDefenseTime = 0;
    stat.fHitResist = 1;
    // Saved before the multiplication, so that the end hook needs no division: with a factor of 2,
    // 30 becomes 60 and then 30 again.
    fOrgDefense = stat.nPhixDefRtioByFloor;
    stat.nPhixDefRtioByFloor *= fIncreaseDefense;
    if (effect_Guard) effect_Guard->SetActive(true);
}

Routine Enemy_TreeScorpion::Process_SpecialAttack01() {
    while (state == State_SpecialAttack01) {
        // The loop tests the state each frame, so a stance cut short by another state stops
        // counting.
        fAccumDefenseTime += Time::Delta();
        if (fAccumDefenseTime > fDefenseTime) ChangeState(State_Idle);
        co_await NextFrame();
    }
}

void Enemy_TreeScorpion::End_SpecialAttack01() {
    Monster::End_SpecialAttack01();
    stat.fHitResist = 0;
    stat.nPhixDefRtioByFloor = fOrgDefense;
    if (effect_Guard) effect_Guard->SetActive(false);
}

void Enemy_TreeScorpion::Begin_Die() {
    Monster::Begin_Die();
    if (effect_Guard) effect_Guard->SetActive(false);
}

void Enemy_Vulcan::Begin_Die() {
    Monster::Begin_Die();
    GetEntity().Find("Model")->SetActive(false);
    frag->Explore();
}

}  // namespace ember
