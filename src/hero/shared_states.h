#pragma once

#include "hero/hero_action.h"

namespace ember {

// The held attack strikes, unless the stick walks the hero on while there is nothing in reach to strike; true when
// it strikes.
bool AttackOrWalk(Hero_Main& hero);

class Hero_State_Idle : public HeroAction {
public:
    using HeroAction::HeroAction;
    void InitState() override;
    void UpdateState() override;
};

class Hero_State_Movement : public HeroAction {
public:
    using HeroAction::HeroAction;
    void InitState() override;
    void EndState() override;
    void FixedUpdate() override;
};

// Hero::WeaponType already names the new class; the weapon and the slots follow when the animation ends.
class Hero_State_ChangeWeapon : public HeroAction {
public:
    using HeroAction::HeroAction;
    void InitState() override;
    void UpdateState() override;
    void EndState() override;

private:
    bool bChangeWeapon = false;
};

}  // namespace ember
