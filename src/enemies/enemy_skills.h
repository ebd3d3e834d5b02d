#pragma once

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

class EnemyBase;

inline constexpr std::string_view kEnemySkillPathPrefix = "Enemy/SKills/EnemySkill_";
Template EnemySkillTemplate(std::string_view name);

// A skill of a champion, a unique monster or a boss, on a child of its owner.
class EnemySkillBase : public Component {
public:
    virtual void Init(EnemyBase& owner);
    // Once per frame while the owner fights, and once when it has stopped.
    virtual void Process() {}
    virtual void End() {}

protected:
    Ref<EnemyBase> enemy;
};

// A skill that is cast again and again, at random intervals.
class ActiveEnemySkill : public EnemySkillBase {
public:
    void Init(EnemyBase& owner) override;
    void Process() override;
    void End() override;

    float fMinChampSkillTime = 2;
    float fMaxChampSkillTime = 5;

protected:
    // The factor shortens the wait for the first cast of its first fight.
    explicit ActiveEnemySkill(float firstCastFactor = 1) : firstCastFactor(firstCastFactor) {}
    virtual void Cast() = 0;

private:
    void Rewind();

    float firstCastFactor;
    float fChampSkillTime = 0;
    float fAccumChampSkillTime = 0;
};

class EnemySkill_ElectroBall final : public ActiveEnemySkill {
public:
    EnemySkill_ElectroBall() : ActiveEnemySkill(0.3f) {}

private:
    void Cast() override;
};

class EnemySkill_ElectroBeam final : public ActiveEnemySkill {
public:
    EnemySkill_ElectroBeam() : ActiveEnemySkill(0.3f) {}

private:
    void Cast() override;
};

class EnemySkill_FireShield final : public ActiveEnemySkill {
public:
    EnemySkill_FireShield() : ActiveEnemySkill(0.1f) {}

private:
    void Cast() override;
};

class EnemySkill_Frost final : public ActiveEnemySkill {
    void Cast() override;
};

class EnemySkill_GroundFire final : public ActiveEnemySkill {
    void Cast() override;
};

// The passive skills change their owner's numbers once, and give it an aura.

class EnemySkill_HealthUP final : public EnemySkillBase {
    void Init(EnemyBase& owner) override;
};

class EnemySkill_PowerUP final : public EnemySkillBase {
    void Init(EnemyBase& owner) override;
};

class EnemySkill_SpeedUP final : public EnemySkillBase {
    void Init(EnemyBase& owner) override;
};

}  // namespace ember
