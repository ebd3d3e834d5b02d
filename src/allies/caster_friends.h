#pragma once

#include "allies/friend_base.h"

// The mercenaries who cast spells, at their clips' events.
namespace ember {

class Friend_Mage : public FriendBase {
public:
    Friend_Mage();
    void Shot();
    void Orb();

    Ref<Entity> MagicStartPos;

private:
    void Begin_Attack() override;
};

class Friend_Wizard : public FriendBase {
public:
    Friend_Wizard();
    void OnStart() override;
    void Stop() override;
    void Warp(Vec3 position) override;
    void Shot();
    void SpecialAttack() { Start(_SpecialAttack()); }
    // Without a target it falls just ahead of the wizard.
    void Meteo(const Ref<Entity>& target);

    Ref<Entity> MagicStartPos;
    Ref<Entity> Effect_Special01, Effect_Special02;
    float fMinCoolTimeSpecialAttack = 12, fMaxCoolTimeSpecialAttack = 18;

private:
    void Begin_Attack() override;
    void End_Attack() override;
    Routine _SpecialAttack();
    void RestartCooldown();

    float fCoolTimeSpecialAttack = 0;
    float fAccumTimeSpecialAttak = 0;  // Real time at which the cooldown began.
    bool bSpecial = false;
};

}  // namespace ember
