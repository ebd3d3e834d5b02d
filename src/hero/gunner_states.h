#pragma once

#include "hero/hero_action.h"
#include "hero/skill_rules.h"

namespace ember {

// Five steps with pistols, three with a heavy gun.
class Hero_Gunner_State_NormalAttack : public HeroCombo {
public:
    using HeroCombo::HeroCombo;
    void SetDirection() override { FaceStick(0.005f); }

private:
    int StepCount() const override { return Wields(eWeaponType_Pistol) ? 5 : 3; }
    std::span<const ShotLane> Lanes() const override;
};

class Hero_Gunner_State_Sliding : public HeroSkill {
public:
    explicit Hero_Gunner_State_Sliding(Hero_Main& hero) : HeroSkill(hero, fInitSlidingCoolTime, "Sliding") {}
    void InitState() override;
    void EndState() override;

private:
    static constexpr float fInitSlidingCoolTime = 4;
};

class Hero_Gunner_State_Grenade : public HeroSkill {
public:
    explicit Hero_Gunner_State_Grenade(Hero_Main& hero) : HeroSkill(hero, fInitGrenadeCoolTime) {}
    void InitState() override;
    // `fAngle` is in degrees to the hero's right.
    Routine Throw(float force, float fAngle);

private:
    static constexpr float fInitGrenadeCoolTime = 12;
    static constexpr float fInitGrenadeRadius = 1.5f;
};

// The barrage: firing blindly all around.
class Hero_Gunner_State_Nansa : public HeroSkill {
public:
    explicit Hero_Gunner_State_Nansa(Hero_Main& hero) : HeroSkill(hero, fInitNansaCoolTime) {}
    void InitState() override;
    void UpdateState() override;
    void FixedUpdate() override;
    void EndState() override;

private:
    static constexpr float fInitNansaCoolTime = 10;
    static constexpr float fInitAttackTime = 1.4f;
    float fAttackTime = 0;
    float fAccumTime = 0;
};

// The flying attack: a leap backwards, shots from the air, and a finishing shot on the way down.
class Hero_Gunner_State_JumpAttack : public HeroSkill {
public:
    explicit Hero_Gunner_State_JumpAttack(Hero_Main& hero) : HeroSkill(hero, fInitJumpAttackCoolTime) {}
    void InitState() override;
    void UpdateState() override;
    void EndState() override;

private:
    static constexpr float fInitJumpAttackCoolTime = 12;
    static constexpr float fInitAttackTime = 0.8f;
    Ref<Entity> Coll_JATargeting = Child("Coll_JATargeting");
    float fAttackTime = 0;
    float fAccumTime = 0;
    bool bFinish = false;
};

// The sentry. Alone among the skills it cools down while it plays.
class Hero_Gunner_State_Turret : public HeroSkill {
public:
    explicit Hero_Gunner_State_Turret(Hero_Main& hero) : HeroSkill(hero, 1) {}
    void InitState() override;
    void EndState() override {}
};

}  // namespace ember
