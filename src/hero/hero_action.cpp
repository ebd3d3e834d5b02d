#include "hero/hero_action.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "enemies/enemy_base.h"
#include "game/record/my_info.h"
#include "hero/hero_main.h"
#include "hero/skill_rules.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/stick.h"

namespace ember {
namespace {

// How near the held attack's step must come to its place, and how long it may walk there.
constexpr float kStepArrived = 0.2f;
constexpr float kStepSeconds = 1.5f;
// Where the held attack's step may go: metres ahead towards the foe and across to its right, the nearest first.
constexpr std::pair<float, float> kStepPlaces[] = {{0, 0.5f},    {0, -0.5f},    {0, 1},    {0, -1},    {1, 0},
                                                   {1, 0.7f},    {1, -0.7f},    {0, 1.5f}, {0, -1.5f}, {2, 0},
                                                   {1.5f, 1.2f}, {1.5f, -1.2f}, {0, 2},    {0, -2}};

}  // namespace

std::optional<Vec3> HeroAction::StickDirection(float deadZone) {
    const Vec3 stick(ui::StickAxes(), 0);
    if (SqrLength(stick) <= deadZone) return std::nullopt;
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return Normalized(Flat(camera->GetEntity().Rotation() * stick));
}

void HeroAction::FaceStick(float deadZone) const {
    if (const auto direction = StickDirection(deadZone)) hero.Face(*direction);
}

void HeroAction::Push(float force) const {
    hero.rg->AddForce(hero.GetEntity().Forward() * force);
}

void HeroAction::Walk(Vec3 direction, float speed) const {
    hero.rg->Steer(hero.glide.Way(hero.Position(), direction, speed * Time::kFixedStep) * speed);
}

void HeroAction::Halt() const {
    hero.rg->SetVelocity(kZero);
}

void HeroAction::SetLayer(std::string_view layer) const {
    hero.GetEntity().SetLayer(layer);
}

Entity& HeroAction::Child(std::string_view path) const {
    return *hero.GetEntity().Find(path);
}

void HeroAction::Animate(int code) const {
    hero.AnimatorControl->SetInteger("state", code);
}

bool HeroAction::Playing(std::string_view tag) const {
    hero.stateInfo = hero.AnimatorControl->State();
    return hero.stateInfo.IsTag(tag);
}

bool HeroAction::Ended(std::string_view tag) const {
    return Playing(tag) && hero.stateInfo.normalizedTime >= 1;
}

void HeroAction::GoIdle() const {
    hero.RequestState(*hero.state_Idle);
}

HeroSkill::HeroSkill(Hero_Main& hero, float baseCooldown, std::string_view endTag)
    : HeroAction(hero), baseCooldown(baseCooldown), endTag(endTag) {
    skillInfo.fCoolTime = baseCooldown;
}

void HeroSkill::UpdateState() {
    if (Ended(endTag)) GoIdle();
}

void HeroSkill::BeginSkill(float ownReductionPercent) {
    hero.AddMP(static_cast<float>(-skillInfo.nNeedMP));
    skillInfo.fCoolTime = SkillCooldown(baseCooldown, ownReductionPercent);
    MarkCooling();
}

void HeroSkill::BeginEvasion() {
    if (WearsSet(eItemSetType_SET01, 2)) hero.AddMP(0.2f * Record().stat.fMaxMP);
    skillInfo.fCoolTime = EvasionCooldown(baseCooldown);
    MarkCooling();
}

void HeroSkill::MarkCooling() {
    skillInfo.cooltime->fill = 1;
    isCoolTime = true;
}

void HeroSkill::StartCountdown() {
    fAccumCooltime = skillInfo.fCoolTime;
}

void HeroCombo::InitState() {
    // A step that ended short of its place with the foe still hidden walked into something on the way.
    if (stepTo && SqrLength(Flat(*stepTo - hero.Position())) > kStepArrived * kStepArrived && !HasTargetInReach())
        noStepUntil = Time::Now() + kSetAsideSeconds;
    stepTo.reset();
    Animate(nAniIndex);
    Targeting();
    hero.UniqueMeteoOption();
}

void HeroCombo::UpdateState() {
    if (hero.AnimatorControl->InTransition()) return;
    const int step = hero.AnimatorControl->GetInteger("state") - nAniIndex + 1;
    if (!Ended("Combo" + std::to_string(step))) return;
    if (!hero.bPressed_NormalAttack) return GoIdle();
    FindStep();
    if (WalksInstead()) return hero.RequestState(*hero.state_Movement);
    Animate(nAniIndex + (step < StepCount() ? step : 0));
    Aim();
    hero.UniqueMeteoOption();
}

void HeroCombo::Aim() {
    if (!Targeting()) SetDirection();
}

// The target faced is the one locked, at whose height the shots fly.
bool HeroCombo::Targeting() {
    const Ref<Entity> target = AimedTarget();
    const bool faced = FaceWithin(target, Reach());
    hero.Target = faced ? target : nullptr;
    return faced;
}

// The sight lines can be wrong about what the shots reach: a foe below the floor's edge, one that stands where the
// shots burst on something first, one that sleeps beyond the lava under the interface. A player would never stand
// shooting at what his shots do not touch, so a target that the attack has turned to for a while without one blow or
// shot of the hero's reaching it is left be for a while: the stick walks the hero on, or the next target is taken.
// A prop breaks at its first blow, so one that stands is never reached.
void HeroCombo::Aimed(const Ref<Entity>& target) {
    const float now = Time::Now();
    std::erase_if(setAside, [now](const SetAside& aside) { return !aside.target || aside.until <= now; });
    if (!target || SqrDistance(target->Position(), hero.Position()) > Reach()) return;
    if (target != aimedAt) {
        aimedAt = target;
        aimedSince = now;
        return;
    }
    const Ref<EnemyBase> enemy = target->Get<EnemyBase>();
    const float struck = enemy ? std::max(enemy->fStruckByHeroAt, aimedSince) : aimedSince;
    if (now - struck < kUnstruckSeconds) return;
    setAside.push_back({target, now + kSetAsideSeconds});
    aimedAt = nullptr;
}

bool HeroCombo::IsSetAside(const Entity& target) const {
    const float now = Time::Now();
    return std::ranges::any_of(
        setAside, [&](const SetAside& aside) { return aside.target.Get() == &target && aside.until > now; });
}

Ref<Entity> HeroCombo::AimedTarget() {
    const Ref<Entity> target = NearestTarget();
    Aimed(target);
    return target && IsSetAside(*target) ? NearestTarget() : target;
}

std::span<const ShotLane> HeroCombo::Lanes() const {
    static constexpr ShotLane kMiddle[] = {{0, 1.2f, 0.8f, 0.4f}};
    return kMiddle;
}

LayerMask HeroCombo::Stops(float /*distance*/) const {
    return MaskOf({"Cover"});
}

namespace {

// How far the body stands out round the middle of a target.
float BodyRadius(const Entity& target) {
    const float scale = target.WorldScale().x;
    if (const auto capsule = target.Get<CapsuleCollider>()) return capsule->Radius() * scale;
    if (const auto sphere = target.Get<SphereCollider>()) return sphere->Radius() * scale;
    return 0;
}

}  // namespace

// The targeting sphere reaches through walls, and what stands behind one cannot be struck: the hero would stand
// shooting into the wall. Each of the step's shots is rolled as a ball of its width from where it leaves the hero
// until it meets the target's body, against what stops it; a low wall stops none of them. One that gets through will
// do: a hero pressed on a wall still strikes a foe along it with the hand on the open side. The balls climb or fall
// with the ground between their feet, as the shots at a locked target do.
bool HeroCombo::InSight(const Entity& target) const {
    return InSightFrom(hero.Position(), target);
}

bool HeroCombo::InSightFrom(Vec3 from, const Entity& target) const {
    const Vec3 line = target.Position() - from;
    const Vec3 way = Normalized(line);
    const Vec3 level = Flat(line);
    const Vec3 side = SqrLength(level) > 1e-6f ? Normalized(glm::cross(kUp, level)) : hero.GetEntity().Right();
    const LayerMask stops = Stops(Length(line));
    return std::ranges::any_of(Lanes(), [&](const ShotLane& lane) {
        const Vec3 start = from + kUp * lane.up + side * lane.across + way * lane.ahead;
        // A hero standing against a wall puts its hands in it, and a ball that starts in a wall's far half may leave
        // it unmet, so the start is asked on its own.
        if (!Physics::OverlapSphere(start, lane.radius, stops).empty()) return false;
        const float length = Length(line) - lane.ahead - lane.radius - BodyRadius(target);
        return length <= 0 || !Physics::SphereCast(start, lane.radius, way, length, stops);
    });
}

// Targets are asked for sight from the nearest out, so that in a crowd only the first few lines are rolled; ties keep
// the earlier entry.
Ref<Entity> HeroCombo::Nearest(Props props) const {
    auto& listed = hero.PossibleTarget;
    std::erase_if(listed, [](const Ref<Entity>& target) { return !target || !target->IsActive(); });
    struct Candidate {
        float distance;
        const Ref<Entity>* target;
        bool prop;
        int sight = -1;  // unknown, 0 or 1
    };
    std::vector<Candidate> candidates;
    candidates.reserve(listed.size());
    for (const Ref<Entity>& target : listed) {
        if (IsSetAside(*target)) continue;
        candidates.push_back(
            {SqrDistance(target->Position(), hero.Position()), &target, target->IsOnLayer("BreakableObj")});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::distance);
    const auto seen = [this](Candidate& candidate) {
        if (candidate.sight < 0) candidate.sight = InSight(**candidate.target) ? 1 : 0;
        return candidate.sight == 1;
    };

    if (props == Props::Last) {
        // The nearest that is no prop counts only when some enemy is in sight, itself or one farther off.
        const auto nearest = std::ranges::find_if(candidates, [&](Candidate& c) { return !c.prop && seen(c); });
        if (nearest != candidates.end()) {
            const bool enemySeen = std::any_of(nearest, candidates.end(), [&](Candidate& c) {
                return !c.prop && (*c.target)->IsOnLayer("Coll_Enemy") && seen(c);
            });
            if (enemySeen) return *nearest->target;
        }
    }
    const auto nearest = std::ranges::find_if(candidates, seen);
    return nearest == candidates.end() ? nullptr : *nearest->target;
}

bool HeroCombo::HasTargetInReach() const {
    const Ref<Entity> target = NearestTarget();
    return target && SqrDistance(target->Position(), hero.Position()) <= Reach();
}

bool HeroCombo::WalksInstead() const {
    return (StickDirection() || StepDirection()) && !HasTargetInReach();
}

std::optional<Vec3> HeroCombo::StepDirection() const {
    if (!stepTo || Time::Now() - stepSince > kStepSeconds) return std::nullopt;
    const Vec3 way = Flat(*stepTo - hero.Position());
    if (SqrLength(way) <= kStepArrived * kStepArrived) return std::nullopt;
    return Normalized(way);
}

// A heavy gun fires from the right hand a bullet half a metre thick, and with a rock wall along its right the bullets
// burst on the stones while the foe stands down the corridor in plain view: the hero stood firing for as long as the
// button was held. A player steps out from the wall, or round the post or the low wall between; so the held attack,
// with nothing in sight and the stick let go, walks to the nearest place within two metres from which the nearest
// hidden foe in reach can be struck, and strikes from there. A place it cannot get to, it leaves for a while.
void HeroCombo::FindStep() {
    const float now = Time::Now();
    stepTo.reset();
    if (now < noStepUntil || StickDirection() || HasTargetInReach()) return;
    const Entity* hidden = NearestFoeInReach();
    if (!hidden) return;
    stepTo = PlaceToStrikeFrom(*hidden);
    if (stepTo) stepSince = now;
}

const Entity* HeroCombo::NearestFoeInReach() const {
    const Vec3 here = hero.Position();
    const Entity* nearest = nullptr;
    for (const Ref<Entity>& target : hero.PossibleTarget) {
        if (!target || !target->IsActive() || !target->IsOnLayer("Coll_Enemy") || IsSetAside(*target)) continue;
        const float distance = SqrDistance(target->Position(), here);
        if (distance <= Reach() && (!nearest || distance < SqrDistance(nearest->Position(), here)))
            nearest = target.Get();
    }
    return nearest;
}

std::optional<Vec3> HeroCombo::PlaceToStrikeFrom(const Entity& foe) const {
    const Vec3 here = hero.Position();
    const Vec3 line = Flat(foe.Position() - here);
    if (SqrLength(line) < 1e-4f) return std::nullopt;
    const Vec3 way = Normalized(line), side = glm::cross(kUp, way);
    const LayerMask walls = MaskOf({"Wall"});
    // A place on the walkable floor; off it, as on the training ground, any ground will do.
    const bool onMesh = Navigation::Sample(here, 1).has_value();
    const auto placeAt = [&](Vec3 point) -> std::optional<Vec3> {
        if (onMesh) return Navigation::Sample(point, 0.3f);
        const std::optional<RayHit> ground = Physics::Raycast(point + kUp, -kUp, 2, MaskOf({"Ground"}));
        return ground ? std::optional(ground->point) : std::nullopt;
    };
    for (const auto& [ahead, across] : kStepPlaces) {
        const std::optional<Vec3> place = placeAt(here + way * ahead + side * across);
        if (!place) continue;
        const Vec3 walk = Flat(*place - here);
        const float length = Length(walk);
        if (length < kStepArrived) continue;
        // The body walks there clear of the walls, low ones included, and on the floor the whole way: in a straight
        // line over the walkable mesh, with no ledge or lava between.
        if (Physics::SphereCast(here + kUp * 0.9f, 0.4f, walk / length, length, walls)) continue;
        if (onMesh) {
            const NavPath path = Navigation::FindPath(here, *place);
            if (path.status != PathStatus::Complete || path.corners.size() > 2) continue;
        }
        if (InSightFrom(*place, foe)) return place;
    }
    return std::nullopt;
}

bool HeroCombo::FaceWithin(const Ref<Entity>& target, float squaredReach) const {
    if (!target || SqrDistance(target->Position(), hero.Position()) > squaredReach) return false;
    hero.Face(target->Position() - hero.Position());
    return true;
}

}  // namespace ember
