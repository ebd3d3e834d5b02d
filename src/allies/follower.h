#pragma once

#include <functional>
#include <optional>

#include "platform/scene/component.h"

namespace ember {

class Animator;
class NavAgent;

// What mercenaries, summons and the porter share: an agent that keeps near the hero, and the choice of an enemy.
// Every range is a squared distance, and is rolled anew now and then so that a party does not move as one.
class Follower : public Component {
public:
    // Values of the animator's "state".
    static constexpr int kIdleCode = 0, kMoveCode = 10, kAttackCode = 20;

    void OnCreate() override;
    void SetMoveSpeed(float factor);
    // The nearest of the enemies that fight the hero.
    Ref<Entity> GetTarget() const;
    // Turns on the spot; nothing without a target.
    virtual void LookAt(const Ref<Entity>& target);

    Ref<Animator> AnimatorControl;  // None on the drone.
    Ref<NavAgent> agent;
    Ref<Entity> Target;
    float fAttackRange = 100, fMaxFollowRange = 100, fMinFollowRange = 10;
    // How far the hero may be from it at rest: the inner follow range, or a step beyond its place once it has come to
    // rest at a place that lies farther out, such as the fourth member's point or a corner's point half as far again.
    float fRestRange = 10;
    bool bDestination = false;  // It has set out since it last arrived.

protected:
    static bool HeroRests();
    static bool IsWallBetween(Vec3 from, Vec3 towards, float length);
    // Where to stand for a point of the hero's formation. A point behind a wall or off the floor, as beside a hero at a
    // wall or in a corner, would put the companion inside the hero, and so would one where another companion stands:
    // then the first open point as far from the hero, turning from it by 30 degrees at a time to either side, and
    // failing that half as far again. With none open, one where another stands, and with none at all the point.
    Vec3 FreePlace(Vec3 point) const;
    // So near the hero or another companion that one shows through the other.
    bool InTheWay() const;
    // In the way, with an open place to go to for that formation point.
    bool ShouldStepAside(Vec3 point) const;
    // A follow may end: it is out of the way, or has come as near to its place as the floor lets it.
    bool HasStepped() const;
    // Stands at that place, as near as the crowd lets it.
    bool StandsAt(Vec3 place) const;
    // Comes to rest that far from the hero, a squared distance.
    void RestAt(float sqrToHero);
    float SqrDistanceTo(Vec3 point) const { return SqrDistance(Position(), point); }
    // None, switched off or dead.
    static bool IsGone(const Ref<Entity>& enemy);
    bool TargetIsGone() const { return IsGone(Target); }
    bool AttackClipEnded() const;

    // Runs faster the farther it is behind the hero, a squared distance: from its own pace up to five times that.
    void CatchUp(float sqrToHero);
    void PlayCode(int code);
    void StandStill();
    void StartFollowing();
    void StartChasing();
    // Ends all routines and leaves it standing, ready to be warped.
    void Halt();
    // The next decision comes a whole fWaitTime after the next start of a chase or a follow.
    void RestartDecisionClock() { fAccumWaitTime = 0; }
    // Calls `decide` every fWaitTime for as long as `holds`, and `eachFrame` in between.
    Routine DecideWhile(std::function<bool()> holds, std::function<void()> decide,
                        std::function<void()> eachFrame = {});

private:
    struct Places {
        std::optional<Vec3> open, beside;
    };
    Places PlacesFor(Vec3 point) const;
    void RollFollowRanges();

    float fInitAttackRange = 0, fInitMaxFollowRange = 0, fInitMinFollowRange = 0;
    float fInitAgentSpeed = 0;
    float fWaitTime = 0;
    float fAccumWaitTime = 0;
};

}  // namespace ember
