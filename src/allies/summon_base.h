#pragma once

#include "allies/escort.h"

namespace ember {

// A skeleton that the fourth item set raises for the length of the Paladin's berserk.
class SummonBase : public Escort {
public:
    void OnCreate() override;
    void Summon() override;
    // A dismissal that it interrupts ends at once.
    void Stop() override;
    void UnSummon();

    int nNumAttack = 1;
    Ref<Entity> Effect_Gen;

protected:
    virtual void AddEventAnimationClip() {}
    void AddEvent(std::string_view clipName, float seconds, const std::string& handler);

private:
    void Begin_Attack() override;
    Routine Process_Attack() override;
    Routine _UnSummon();

    RoutineHandle dismissal;
};

class Summon_Skeletons_Archer : public SummonBase {
public:
    void Shot();

    Ref<Entity> ArrowStartPos;

private:
    void AddEventAnimationClip() override;
};

class Summon_Skeletons_Mage : public SummonBase {
public:
    Summon_Skeletons_Mage() { Handle("Shot", &Summon_Skeletons_Mage::Shot); }
    void Shot();
};

// Strikes with its child "Coll", in a quick clip and a slow one.
class MeleeSkeleton : public SummonBase {
public:
    void Stop() override;
    void Enable_Coll_NormalAttack();
    void Disable_Coll_NormalAttack();

protected:
    MeleeSkeleton(const char* quickClip, const char* slowClip) : quickClip(quickClip), slowClip(slowClip) {}
    void OnDisable() override { Disable_Coll_NormalAttack(); }

private:
    void AddEventAnimationClip() override;

    const char* quickClip;
    const char* slowClip;
    Ref<Entity> coll;
};

class Summon_Skeletons_King : public MeleeSkeleton {
public:
    Summon_Skeletons_King() : MeleeSkeleton("skel_king_attack1", "skel_king_attack2") {}
};

class Summon_Skeletons_Warrior : public MeleeSkeleton {
public:
    Summon_Skeletons_Warrior() : MeleeSkeleton("skel_warrior_attack3", "skel_warrior_attack4") {}
};

}  // namespace ember
