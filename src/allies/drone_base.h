#pragma once

#include "allies/escort.h"
#include "platform/core/curve.h"

namespace ember {

// The combat drone that the fifth item set grants. Its body hovers above the agent.
class DroneBase : public Escort {
public:
    // The hero wears the pieces of the fifth set that bring it.
    static bool IsEarned();

    void Summon() override;
    void UnSummon();
    // Turns the body only, in all three axes.
    void LookAt(const Ref<Entity>& target) override;

    Ref<Entity> model, LDummy, RDummy;
    Curve curvePosY;     // The bobbing, over a cycle from 0 to 1.
    Curve curveBandong;  // The recoil in metres, over half a second.

private:
    void OnUpdate() override;
    void Begin_Chase() override;
    void Begin_Follow() override;
    Routine Process_Attack() override;
    Ref<Entity> NextInReach() const;
    void Fire();
    Routine _Bandong();

    float fAccumTime = 0;  // The place in the bobbing's cycle.
};

}  // namespace ember
