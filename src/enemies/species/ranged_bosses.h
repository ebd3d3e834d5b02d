#pragma once

#include "enemies/species/boss.h"

// The four bosses that fight mostly from afar or through others. Their public operations are clip events, and their
// sound objects play when switched on.
namespace ember {

class LinearSpike;

// Throws a fireball (special 1), strikes the ground with its staff (2) and calls down meteors (3).
class Demon_Necromancer final : public Boss {
public:
    Demon_Necromancer();
    void FireBall();
    void SttafStrike();
    void Skill03();

    Ref<Entity> effect_SttafStrike, Left_Hand, Coll_StaffStrike;
    Ref<Entity> sound_Attack01, sound_Skill01, sound_Die;

private:
    void Begin_Attack() override;
    void Begin_SpecialAttack01() override;
    void Begin_SpecialAttack02() override;
    void Disable_Coll() override;
    void Fall() override;
};

// Raises a line of ice (special 1) and calls down ice meteors (2).
class Demon_FrozenMage final : public Boss {
public:
    Demon_FrozenMage();
    void IceLineAttack();
    void IceMeteo();
    void sound(int nNum);

    Ref<LinearSpike> spike;

private:
    void Fall() override;
    Routine _IceMeteo();
};

// Fires a homing rocket (special 1) and a burst of bullets (2).
class Demon_GatlingGiant final : public Boss {
public:
    Demon_GatlingGiant();
    void RocketShot();
    void GatlingShot();
    void sound(int nNum);

    Ref<Entity> dummy_Shot;  // the muzzle
    Ref<Entity> sound_Reload, sound_Attack01, sound_Attack02F, sound_Attack02T, sound_Die, sound_ST;

private:
    void Fall() override;
    Routine _GatlingShot();
};

// Howls for two more wolves (special 1), ever more often, and at last howls itself into a rage (2).
class Demon_Wolf final : public Boss {
public:
    Demon_Wolf();
    void SetDamage(HeroWeaponInfo& hit) override;
    void Summon();
    void Rage() { GlowWithRage(); }
    int GetNumSummonedWolf() const;

    Template SummonWolfPrefab;
    int nMaxSummonWolf = 20;  // alive at once
    std::vector<Ref<EnemyBase>> listSummonWolfs;
    float fSummonTime = 5;
    Ref<Entity> sound_Bite, sound_Attack, sound_Howl, sound_Buff;

private:
    bool Interrupt(eEnemyState during) override;
    // Its timer runs on through a chase.
    void Begin_Chase() override { EnemyBase::Begin_Chase(); }
    void Begin_Attack() override;
    void Begin_SpecialAttack02() override;
    void Fall() override;
    Routine Process_Die() override;
    Routine _Summon();
    void PlaceWolf(float wallReach);

    float& fSummonccumTime = fSkillAccumTime;  // the summons are its only timed special
};

}  // namespace ember
