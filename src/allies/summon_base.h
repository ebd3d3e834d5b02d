#pragma once

#include "allies/escort.h"

namespace ember {

// A skeleton that the fourth item set raises for the length of the Paladin's berserk.
class SummonBase : public Escort {
public:
    void Summon() override;
    // A dismissal that it interrupts ends at once.
    void Stop() override;
    void UnSummon();
    // On its way out: dismissed, and gone within the 0.65 s of its effect.
    bool IsLeaving() const { return dismissal.IsRunning(); }

    int nNumAttack = 1;
    Ref<Entity> Effect_Gen;

private:
    void Begin_Attack() override;
    Routine Process_Attack() override;
    Routine _UnSummon();

    RoutineHandle dismissal;
};

class Summon_Skeletons_Archer : public SummonBase {
public:
    Summon_Skeletons_Archer() { Handle("Shot", &Summon_Skeletons_Archer::Shot); }
    void Shot();

    Ref<Entity> ArrowStartPos;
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
    MeleeSkeleton();
    void OnCreate() override;
    void OnDisable() override { Disable_Coll_NormalAttack(); }

private:
    Ref<Entity> coll;
};

class Summon_Skeletons_King : public MeleeSkeleton {};

class Summon_Skeletons_Warrior : public MeleeSkeleton {};

}  // namespace ember
