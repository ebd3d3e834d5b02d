#pragma once

#include "hero/hero_action.h"
#include "hero/skill_rules.h"

// The wand casts fire and the staff frost. Except for the meteors, the clips' events choose between the two.
namespace ember {

class MeteoPossibleTarget;

// Four steps with a wand, three with a staff.
class Hero_Magician_State_NormalAttack : public HeroCombo {
public:
    using HeroCombo::HeroCombo;
    void InitState() override;
    void EndState() override;

private:
    int StepCount() const override { return Wields(eWeaponType_Wand) ? 4 : 3; }
    LayerMask Stops(float distance) const override;

    bool bIncAttackSpeed = false;
};

class Hero_Magician_State_Teleport : public HeroSkill {
public:
    explicit Hero_Magician_State_Teleport(Hero_Main& hero);
    void InitState() override;
    void EndState() override { SetLayer("Player"); }
    Routine UpdateTeleport();

private:
    static constexpr float fInitTeleportCoolTime = 10;
    void ShowBody(bool shown) const;

    Ref<Entity> TeleportIn, TeleportOut;
};

class Hero_Magicain_State_Orb : public HeroSkill {
public:
    explicit Hero_Magicain_State_Orb(Hero_Main& hero) : HeroSkill(hero, fInitOrbCoolTime) {}
    void InitState() override;

private:
    static constexpr float fInitOrbCoolTime = 3;
};

class Hero_Magician_State_FireBird : public HeroSkill {
public:
    explicit Hero_Magician_State_FireBird(Hero_Main& hero) : HeroSkill(hero, fInitFireBirdCoolTime) {}
    void InitState() override;

private:
    static constexpr float fInitFireBirdCoolTime = 10;
};

class Hero_Magician_State_Hydra : public HeroSkill {
public:
    explicit Hero_Magician_State_Hydra(Hero_Main& hero) : HeroSkill(hero, fInitHydraCoolTime) {}
    void InitState() override;

private:
    static constexpr float fInitHydraCoolTime = 1;
};

// The rain outlasts the state, and the cooldown counts only from its last meteor.
class Hero_Magician_State_Meteo : public HeroSkill {
public:
    explicit Hero_Magician_State_Meteo(Hero_Main& hero);
    void InitState() override;
    void EndState() override {}
    Routine UpdateMeteo();
    void Meteo(const Ref<Entity>& target) const;
    Ref<Entity> GetRandomTarget() const;

private:
    static constexpr float fInitMeteoCoolTime = 12;
    Ref<MeteoPossibleTarget> Targets;
    Ref<Collider> Coll_Meteo;
    int nNumMeteo = 0;
};

}  // namespace ember
