#pragma once

#include "hero/hero_action.h"

namespace ember {

// Four steps with dual weapons, three with a two-handed one. A target beyond five metres is charged at.
class Hero_Paladin_State_NormalAttack : public HeroCombo {
public:
    using HeroCombo::HeroCombo;
    void InitState() override;
    bool Targeting() override;
    // Targeting without the charge and without the preference for enemies; faces the stick when nothing is near.
    bool _Targeting();
    Routine ReTargeting();

private:
    int StepCount() const override;
    void Aim() override;
    LayerMask Stops(float distance) const override;
    float Reach() const override;
};

class Hero_Paladin_State_Charging : public HeroAction {
public:
    using HeroAction::HeroAction;
    void InitState() override;
    void UpdateState() override;
    void EndState() override;
};

// The dodge.
class Hero_Paladin_State_Avoid : public HeroSkill {
public:
    explicit Hero_Paladin_State_Avoid(Hero_Main& hero) : HeroSkill(hero, fInitAvoidCoolTime, "Avoid") {}
    void InitState() override;
    void EndState() override;

private:
    static constexpr float fInitAvoidCoolTime = 5;
    static constexpr float fInitAvoidForce = 2000;
    Ref<Entity> Effect_Avoid = Child("Dash");
};

// Fury: a pillar of fire where the hero stands.
class Hero_Paladin_State_PillarFire : public HeroSkill {
public:
    explicit Hero_Paladin_State_PillarFire(Hero_Main& hero) : HeroSkill(hero, fInitFuryCoolTime) {}
    void InitState() override;
    void EndState() override;

private:
    static constexpr float fInitFuryCoolTime = 16;
};

// Spins for as long as the button is held and the mana lasts. It has no cooldown.
class Hero_Paladin_State_Whirlwind : public HeroAction {
public:
    using HeroAction::HeroAction;
    void InitState() override;
    void UpdateState() override;
    void FixedUpdate() override;
    void EndState() override;

private:
    void MaybeHurricane() const;

    Ref<Entity> Effect_Whirlwind = Child("Effect_Whirlwind");
    float fAccumTime = 0;
    float fAddWhirlDmg = 0;
};

// The earthquake: a wind-up, a leap and an impact, chained under one animation code.
class Hero_Paladin_State_JumpAttack : public HeroSkill {
public:
    explicit Hero_Paladin_State_JumpAttack(Hero_Main& hero) : HeroSkill(hero, fInitJumpAttackCoolTime) {}
    void InitState() override;
    void UpdateState() override;
    void EndState() override;

private:
    static constexpr float fInitJumpAttackCoolTime = 10;
    static constexpr float fSkillTime = 0.3f;  // of the impact
    float fAccumTime = 0;
    bool bAttack = false;
    bool bJump = false;
};

// Omni mode: a berserk that outlasts the state. The cooldown counts only from the berserk's end.
class Hero_Paladin_State_OmniSlash : public HeroSkill {
public:
    explicit Hero_Paladin_State_OmniSlash(Hero_Main& hero) : HeroSkill(hero, fInitOmniSlashCoolTime) {}
    void InitState() override;
    void UpdateState() override;
    void EndState() override;
    Routine OmniMode();

private:
    static constexpr float fInitOmniSlashCoolTime = 20;
    static constexpr float fInitOmniSlashTime = 10;
    float fOmniSlashTime = fInitOmniSlashTime;
    RoutineHandle berserk;
};

}  // namespace ember
