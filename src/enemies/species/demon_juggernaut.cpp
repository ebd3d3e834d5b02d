/*
 * Runs a melee boss whose Interrupt never picks a state: it uses the call only to raise the speed,
 * once in the second phase and once in the third. Clip events drive the punch, the leap and the
 * leap's hit area. The leap borrows the agent's speed and acceleration, so JumpStart has to be
 * followed by JumpEnd.
 */
#include "combat/object_pool.h"
#include "enemies/species/melee_bosses.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/entity.h"
#include "platform/scene/pool.h"

namespace ember {

Demon_Juggernaut::Demon_Juggernaut() : Boss(kMercenaryRelic, {kSpecial1}) {
    useRimShader = true;
    Handle("Punch", &Demon_Juggernaut::Punch);
    Handle("JumpStart", &Demon_Juggernaut::JumpStart);
    Handle("JumpEnd", &Demon_Juggernaut::JumpEnd);
    Handle("Enable_Coll_JumpAttack", &Demon_Juggernaut::Enable_Coll_JumpAttack);
    Handle("Disable_Coll_JumpAttack", &Demon_Juggernaut::Disable_Coll_JumpAttack);
    HandleWithSound("FootStepLeft", FootStep_Left);
    HandleWithSound("FootStepRight", FootStep_Right);
    HandleWithSound("_Swing01", Swing01);
    HandleWithSound("_Swing02", Swing02);
}

bool Demon_Juggernaut::Interrupt(eEnemyState /*during*/) {
    if (phaseState == PhaseState_02 && !bRageAble) {
        bRageAble = true;
        // Both raises start from fInitAgentSpeed and so do not pile up: 4 becomes 5 here and 6 in
        // the last phase, not 7.5. The last one also works if the second phase was skipped.
        SetRageSpeed(1.25f, fInitAgentSpeed * 1.25f);
    }
    if (StartsRaging()) SetRageSpeed(1.5f, fInitAgentSpeed * 1.5f);
    return false;
}

void Demon_Juggernaut::Begin_Attack() {
    // The code that StartSwing returns decides which sound fits; from kSkillAttackCode upwards
    // there is none.
    const int code = StartSwing(2);
    if (code < kSkillAttackCode) (code == kAttackCode ? Attack01 : Attack02)->SetActive(true);
}

void Demon_Juggernaut::Begin_SpecialAttack01() {
    Boss::Begin_SpecialAttack01();
    Attack02->SetActive(true);
}

void Demon_Juggernaut::Begin_SpecialAttack03() {
    Boss::Begin_SpecialAttack03();
    Whirl->SetActive(true);
    effect_Whirl->SetActive(false).SetActive(true);
}

void Demon_Juggernaut::Punch() {
    Hurl(ObjectPool::Instance()->Demon_Punch, *Right_Hand);
}

void Demon_Juggernaut::JumpStart() {
    if (IsDead()) return;
    SetFooting(Footing::Walking);
    // The old values are kept for JumpEnd. A second JumpStart before it would save 50 and 100 as
    // the normal ones.
    fAccel = std::exchange(agent->acceleration, 50.0f);
    fAgentSpeed = std::exchange(agent->speed, 100.0f);
    // Set once, so the leap goes to where the target stood at take-off.
    agent->SetDestination(TargetPosition());
    Jump->SetActive(true);
}

void Demon_Juggernaut::JumpEnd() {
    if (IsDead()) return;
    SetFooting(Footing::Standing);
    agent->acceleration = fAccel;
    agent->speed = fAgentSpeed;
    BillboardHealthBar();
}

void Demon_Juggernaut::Enable_Coll_JumpAttack() {
    if (IsDead()) return;
    Arm(Coll_JumpAttack);
    ObjectPool::Instance()->Demon_JumpAttack->Take(JAttackeffect_Pos->Position());
}

void Demon_Juggernaut::Disable_Coll() {
    Boss::Disable_Coll();
    Disable_Coll_JumpAttack();
}

void Demon_Juggernaut::Fall() {
    Die->SetActive(true);
}

}  // namespace ember
