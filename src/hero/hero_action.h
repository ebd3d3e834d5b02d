#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "hero/hero_state.h"
#include "platform/scene/layers.h"

namespace ember {

class Hero_Main;

// The steps that the hero's states are made of.
class HeroAction : public IHeroState {
public:
    explicit HeroAction(Hero_Main& hero) : hero(hero) {}

protected:
    // Squared length up to which the stick counts as let go.
    static constexpr float kDeadZone = 0.001f;

    // Where the stick points on the ground, as seen by the camera; none while it rests.
    static std::optional<Vec3> StickDirection(float deadZone = kDeadZone);
    void FaceStick(float deadZone = kDeadZone) const;
    void Push(float force) const;  // along the hero's facing
    // Steers the body that way at that speed, stepping round what it brushes against.
    void Walk(Vec3 direction, float speed) const;
    void Halt() const;
    void SetLayer(std::string_view layer) const;
    Entity& Child(std::string_view path) const;

    void Animate(int code) const;
    // Both refresh Hero::stateInfo.
    bool Playing(std::string_view tag) const;
    bool Ended(std::string_view tag) const;
    void GoIdle() const;

    Hero_Main& hero;
};

// An action on a skill button. Unless it overrides them, it ends with the clip tagged `endTag` and then cools down.
class HeroSkill : public HeroAction {
public:
    HeroSkill(Hero_Main& hero, float baseCooldown, std::string_view endTag = "Attack");

    void UpdateState() override;
    void EndState() override { StartCountdown(); }

protected:
    // Pays the mana, blocks the button and works out the cooldown.
    void BeginSkill(float ownReductionPercent = 0);
    // The same for the evasion on the first button, which is free and refunds mana with two pieces of the first set.
    void BeginEvasion();
    void StartCountdown();

    const float baseCooldown;

private:
    void MarkCooling();

    std::string_view endTag;
};

// Where one of an attack's shots leaves the hero and how wide it flies, in metres: to the right of the hero's middle,
// above its feet and ahead.
struct ShotLane {
    float across, up, ahead, radius;
};

// A normal attack: steps 10, 11, 12 and so on follow each other for as long as the button is held.
class HeroCombo : public HeroAction {
public:
    using HeroAction::HeroAction;

    void InitState() override;
    void UpdateState() override;
    void EndState() override { Halt(); }

    // Seconds that the attack may turn to one target without striking it before it sets that target aside, and for
    // how long it then leaves it be.
    static constexpr float kUnstruckSeconds = 3;
    static constexpr float kSetAsideSeconds = 6;
    // The squared distance within which a gun or a wand turns to its nearest target; their shots fly farther.
    static constexpr float kSquaredShotReach = 160;

    // Turns the hero to the nearest target in reach; false when there is none.
    virtual bool Targeting();
    virtual void SetDirection() { FaceStick(); }
    // Whether Targeting would find something to strike. A held attack with nothing to strike lets the stick walk.
    bool HasTargetInReach() const;
    // Whether the held attack gives way to the stick, which points somewhere while nothing is in reach, or to a step
    // to a place a little way off from which a foe in reach that a solid hides can be struck.
    bool WalksInstead() const;
    // Along the ground towards that place while the step lasts; none once there, or with no step to take.
    std::optional<Vec3> StepDirection() const;

protected:
    static constexpr int nAniIndex = 10;  // the first step's animation code

    virtual int StepCount() const = 0;
    // Before every step but the first.
    virtual void Aim();
    // The lanes of the step's shots; a target is in sight when one of them reaches it.
    virtual std::span<const ShotLane> Lanes() const;
    // What stops the shots, or the hero, on the way to a target this far off.
    virtual LayerMask Stops(float distance) const;
    // The squared distance within which the nearest target is turned to.
    virtual float Reach() const { return kSquaredShotReach; }
    // The nearest of the listed targets that no wall hides and that are not set aside; breakable props count only
    // when no such enemy is listed.
    Ref<Entity> NearestTarget() const { return Nearest(Props::Last); }
    // The same, with props and enemies alike.
    Ref<Entity> NearestOfAnyKind() const { return Nearest(Props::Alike); }
    bool InSight(const Entity& target) const;
    bool InSightFrom(Vec3 from, const Entity& target) const;
    bool FaceWithin(const Ref<Entity>& target, float squaredReach) const;
    // The nearest target, noted as the one that the attack turns to; one turned to for too long in vain is set aside
    // and the next taken.
    Ref<Entity> AimedTarget();

private:
    enum class Props { Last, Alike };
    struct SetAside {
        Ref<Entity> target;
        float until;
    };
    void Aimed(const Ref<Entity>& target);
    bool IsSetAside(const Entity& target) const;
    Ref<Entity> Nearest(Props props) const;
    // Looks for the step at the end of a swing that had nothing in sight.
    void FindStep();
    // Of the listed enemies within reach that are not set aside, hidden or not; none where there is none.
    const Entity* NearestFoeInReach() const;
    // The nearest of the step's places that the hero can walk to in a straight line and strike the foe from.
    std::optional<Vec3> PlaceToStrikeFrom(const Entity& foe) const;

    Ref<Entity> aimedAt;  // what the attack last turned to, since `aimedSince`
    float aimedSince = 0;
    std::vector<SetAside> setAside;
    std::optional<Vec3> stepTo;  // since `stepSince`
    float stepSince = 0;
    float noStepUntil = 0;  // after a step that did not get there
};

}  // namespace ember
