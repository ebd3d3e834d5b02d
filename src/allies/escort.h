#pragma once

#include "allies/follower.h"

namespace ember {

// The state machine of the skeletons and the drone: they keep to a point of the hero's formation and attack
// whoever fights the hero. Nothing can hurt them.
class Escort : public Follower {
public:
    enum class eSummonState { State_Idle, State_Chase, State_Follow, State_Attack };

    // Brings it into play at its formation point.
    virtual void Summon();
    // Halts it without dismissing it.
    virtual void Stop();
    void NextState();
    bool CanAttack(const Entity& target) const;

    int nPostion = 0;  // formation slot around the hero
    eSummonState state = eSummonState::State_Idle;

protected:
    virtual void Begin_Chase() { StartChasing(); }
    virtual void Begin_Follow() { StartFollowing(); }
    virtual void Begin_Attack() { StandStill(); }
    virtual Routine Process_Attack() = 0;

private:
    Routine State_Idle();
    Routine State_Chase();
    Routine State_Follow();
    Routine State_Attack();
    Routine DecideWhileIn(eSummonState held, void (Escort::*decide)());
    void Process_Idle();
    void Process_Chase();
    void Process_Follow();
    // Chases or attacks the nearest enemy, if it can.
    bool Engage();
    // Its point of the hero's formation, and the place where it stands for that point (Follower::FreePlace).
    Vec3 FormationPoint() const;
    Vec3 Place() const;
};

}  // namespace ember
