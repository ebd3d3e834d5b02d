#pragma once

#include "enemies/species/boss.h"

// The three bosses that fight at arm's length. Their public operations are clip events, and their sound objects play
// when switched on.
namespace ember {

class LinearSpike;

// Throws a punch (special 1), leaps at its target (2) and whirls (3). It gets faster with each phase.
class Demon_Juggernaut final : public Boss {
public:
    Demon_Juggernaut();
    void Punch();
    void JumpStart();
    void JumpEnd();
    void Enable_Coll_JumpAttack();
    void Disable_Coll_JumpAttack() { Disarm(Coll_JumpAttack); }

    Ref<Entity> JAttackeffect_Pos, Right_Hand, Coll_JumpAttack;
    Ref<Entity> FootStep_Left, FootStep_Right, Attack01, Attack02, Swing01, Swing02, Jump, Whirl, Die;
    Ref<Entity> effect_Whirl;

private:
    bool Interrupt(eEnemyState during) override;
    void Begin_Attack() override;
    void Begin_SpecialAttack01() override;
    void Begin_SpecialAttack03() override;
    void Disable_Coll() override;
    void Fall() override;

    bool bRageAble = false;  // the second phase's speed has been applied
    float fAgentSpeed = 0;   // both as before the leap
    float fAccel = 0;
};

// Raises a line of spikes (special 1) and sweeps its club all around (2). It roars into a rage (5).
class Demon_Cyclops final : public Boss {
public:
    Demon_Cyclops();
    void Enable_Coll_Skill02() { Arm(Coll_Skill02); }
    void Disable_Coll_Skill02() { Disarm(Coll_Skill02); }
    void Spike();
    void Rage() { GlowWithRage(); }

    Ref<Entity> Coll_Skill02;
    Ref<LinearSpike> spike;
    Ref<Entity> sound_Attack01, sound_Attack02, sound_Skill01, sound_AttackStandby, sound_Roar, sound_Die;
    Ref<Entity> FootStep_Left, FootStep_Right, Swing01, Swing02;

private:
    bool Interrupt(eEnemyState during) override;
    void Begin_Attack() override;
    void Begin_SpecialAttack01() override;
    void Begin_SpecialAttack02() override;
    void Begin_SpecialAttack05() override;
    void Disable_Coll() override;
    void Fall() override;
};

// Raises a line of spikes (special 1), whirls (2) and calls a hand out of the ground (4). It rages with a war cry (5).
class Demon_Evil final : public Boss {
public:
    Demon_Evil();
    void SwingSound(int index);
    void Spike();
    void StartWhirlWind();
    void WhirlWind();
    void DevilHorse();
    void Rage();

    Ref<Entity> Coll_WhirlWind, effect_WhirlWind, effect_WarCry;
    Ref<LinearSpike> spike;
    Ref<Entity> sound_Swing01, sound_Swing02, sound_Swing03, sound_WarCry, sound_Die;

private:
    bool Interrupt(eEnemyState during) override;
    void Begin_SpecialAttack05() override;
    void Disable_Coll() override;
    void Fall() override;
    Routine _WhirlWind();
    Routine _DevilHorse();
    Routine _Rage();
};

}  // namespace ember
