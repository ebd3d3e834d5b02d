#pragma once

#include "allies/follower.h"

namespace ember {

class DropItemDisable;
class FotuneEffectDisable;

// The loot porter. Dropped items know its collector by the layer "Water".
class PorterBase : public Follower {
public:
    enum class ePorterState { State_Idle, State_Follow, State_GoFotune, State_GoDropItem };

    void Warp(Vec3 position);
    // The upgraded porter gathers by touch; it leaves what a fallen hero dropped for the hero.
    void LetGather(bool gathers);
    void Stop();
    void NextState();
    // The first coin or gem that can be fetched, and the first item that the loot filter hides.
    static Ref<FotuneEffectDisable> GetTargetFotune();
    static Ref<DropItemDisable> GetTargetDropItem();

    ePorterState state = ePorterState::State_Idle;

protected:
    virtual void Begin_Idle();
    virtual void Process_Idle();
    virtual void Process_Follow();
    // Sets out towards the coin or the item, if there is one.
    void Begin_GoFotune();
    void Begin_GoDropItem();
    // Nothing calls these: the errand's routine lets go of its target itself.
    void End_Idle() {}
    void End_Follow() {}
    void End_GoFotune() { targetFotune = nullptr; }
    void End_GoDropItem() { targetDropItem = nullptr; }

    Ref<FotuneEffectDisable> targetFotune;
    Ref<DropItemDisable> targetDropItem;

private:
    Routine State_Idle();
    Routine State_Follow();
    Routine Process_GoFotune();
    Routine Process_GoDropItem();
    Routine Fetch(void (PorterBase::*begin)(), Routine (PorterBase::*errand)());
    void SetOut(Vec3 towards);
    Routine FollowSteps();
};

// Only follows, and fidgets while it waits.
class Porter_Basic : public PorterBase {
private:
    void Begin_Idle() override;
    void Process_Idle() override;
    void WaitForNextFidget();

    float fIdle2Time = 0;
    float fAccumIdle2Time = 0;
};

// Also sells what the loot filter hides, and fetches coins and gems.
class Porter_Adv01 : public PorterBase {
private:
    void Process_Idle() override;
    void Process_Follow() override;
    bool FindErrand();
};

}  // namespace ember
