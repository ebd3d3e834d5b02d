#pragma once

#include "allies/friend_base.h"

// The mercenaries who fight hand to hand. Their clips' events switch their damaging colliders.
namespace ember {

class SoundSource;

class Friend_Knight : public FriendBase {
public:
    Friend_Knight();
    void OnCreate() override;

    void StartAttack() { Swing(*AttackSound, *Coll_NormalAttack); }
    void EndAttack();
    void StartShieldAttack() { Swing(*ShieldAttackSound, *Coll_ShiledAttack); }
    void EndShieldAttack();

    Ref<SoundSource> AttackSound, ShieldAttackSound;
    Ref<Entity> Coll_NormalAttack, Coll_ShiledAttack;

private:
    void Begin_Attack() override;
    void Disarm() override;
    void Swing(SoundSource& sound, Entity& collider);

    float fShieldAttackCoolTime = 2;
    float fAccumTimeSA = 0;  // Real time of the last chance of a shield blow.
};

class Friend_Barbarian : public FriendBase {
public:
    Friend_Barbarian();

    void StartAttack();
    void EndAttack();
    void StartJumpAttack();
    void EndJumpAttack();

    Ref<Entity> effect_Attack01, effect_Attack02, effect_Attack03, effect_WhirlWind, effect_JumpAttack;
    Ref<Entity> coll_Normal, coll_WhirlWind, coll_JumpAttack;
    Ref<Entity> sound_JumpAttack;

private:
    void Begin_Attack() override;
    Routine Process_Attack() override;
    Routine Process_Whirl();
    void Disarm() override;

    bool bReWhirlWind = false;  // The next attack must be a special one.
};

}  // namespace ember
