/*
 * Runs the Magician's attack combo and skills as states of the hero. The orb, bird and hydra
 * states only begin the skill and start its clip, whose events do the casting. The teleport and
 * the meteor rain are routines started on the hero, so they can run on after their state has
 * ended, and each starts its own cooldown when it is done. Attack speed bonuses are added at the
 * start and subtracted at the end, and a remembered flag keeps the two in balance.
 */
#include "hero/magician_states.h"

#include "combat/magician_object_pool.h"
#include "hero/hero_main.h"
#include "hero/skill_rules.h"
#include "hero/target_triggers.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// Percentage points of attack speed.
constexpr float kWandHaste = 20;
constexpr float kMeteorHaste = 50;

}  // namespace

// A wand's fire balls burst on the ground and the steps as well; a staff's frost balls fly through them.
LayerMask Hero_Magician_State_NormalAttack::Stops(float distance) const {
    return Wields(eWeaponType_Wand) ? MaskOf({"Cover", "Ground", "Stair"}) : HeroCombo::Stops(distance);
}

void Hero_Magician_State_NormalAttack::InitState() {
    // Remembered for EndState, so that what is subtracted is what was added, even if the weapon
    // changes in between.
    bIncAttackSpeed = HasUnique(eItemUniquePropertyType_WandSpeed);
    if (bIncAttackSpeed) hero.SetAttackSpeed(kWandHaste);
    HeroCombo::InitState();
}

void Hero_Magician_State_NormalAttack::EndState() {
    if (bIncAttackSpeed) hero.SetAttackSpeed(-kWandHaste);
}

Hero_Magician_State_Teleport::Hero_Magician_State_Teleport(Hero_Main& hero)
    : HeroSkill(hero, fInitTeleportCoolTime, "Tele_End"),
      TeleportIn(hero.TeleportEffects->Find("TeleportIn")),
      TeleportOut(hero.TeleportEffects->Find("TeleportOut")) {}

void Hero_Magician_State_Teleport::InitState() {
    BeginEvasion();
    if (WearsSet(eItemSetType_SET06, 2)) skillInfo.fCoolTime *= 0.5f;
    Animate(200);
    hero.Start(UpdateTeleport());
}

// The first effect plays at 0.07 seconds, the body vanishes at 0.14, the push starts at 0.21 and
// the hero halts at 0.49. EndState restores the layer, not this routine.
Routine Hero_Magician_State_Teleport::UpdateTeleport() {
    SetLayer("GSW");
    co_await Seconds(0.07f);
    TeleportIn->SetPosition(hero.Position());
    Hero::PlayEffect(*TeleportIn);
    co_await Seconds(0.07f);
    ShowBody(false);
    co_await Seconds(0.07f);
    Push(2800);
    co_await Seconds(0.28f);
    Halt();
    TeleportOut->SetPosition(hero.Position());
    Hero::PlayEffect(*TeleportOut);
    // A time-out may have taken over meanwhile, with an animation of its own.
    if (hero.currentState == this) Animate(201);
    // Done whatever state the hero is in by now, or he would stay invisible and the cooldown would
    // not start.
    ShowBody(true);
    StartCountdown();
}

void Hero_Magician_State_Teleport::ShowBody(bool shown) const {
    for (const Ref<Entity>& part : hero.listMeshObject) part->SetActive(shown);
}

void Hero_Magicain_State_Orb::InitState() {
    BeginSkill(SubSkillEffect(skillType_Orb, 2));
    Animate(50);
}

void Hero_Magician_State_FireBird::InitState() {
    BeginSkill(SubSkillEffect(skillType_FireBird, 3));
    Animate(30);
}

void Hero_Magician_State_Hydra::InitState() {
    BeginSkill();
    Animate(20);
}

Hero_Magician_State_Meteo::Hero_Magician_State_Meteo(Hero_Main& hero)
    : HeroSkill(hero, fInitMeteoCoolTime),
      Targets(Child("Coll_Meteo").Get<MeteoPossibleTarget>()),
      Coll_Meteo(Child("Coll_Meteo").Get<Collider>()) {}

void Hero_Magician_State_Meteo::InitState() {
    BeginSkill(SubSkillEffect(skillType_Meteo, 2));
    Animate(40);
    // Stays on for the whole rain; UpdateMeteo switches it off after the last meteor.
    Coll_Meteo->SetEnabled(true);
    const subSkillstat& count = SubSkill(skillType_Meteo, 0);
    // Six meteors at stat 0. With a stat of 2 and an increment of 1 it is 6 + 2 * 2 * 1 = 10.
    nNumMeteo = ToInt(6 + 2.0 * count.nCurStat * ToInt(count.fIncDescNumber));
    hero.Start(UpdateMeteo());
}

Routine Hero_Magician_State_Meteo::UpdateMeteo() {
    const bool bIncAttackSpeed = WearsSet(eItemSetType_SET03, 4);
    if (bIncAttackSpeed) hero.SetAttackSpeed(kMeteorHaste);
    for (int fallen = 0; fallen < nNumMeteo; ++fallen) {
        // Ten meteors take between about 2.8 and 4.2 seconds. A target is drawn anew for each, so
        // one enemy may be hit repeatedly.
        co_await Seconds(fallen == 0 ? 0.566f : Random::Range(0.25f, 0.4f));
        Meteo(GetRandomTarget());
    }
    Coll_Meteo->SetEnabled(false);
    // Emptied after the collider is off, so the next cast does not draw from this one's
    // candidates.
    Targets->ResetContainer();
    StartCountdown();
    if (bIncAttackSpeed) hero.SetAttackSpeed(-kMeteorHaste);
}

Ref<Entity> Hero_Magician_State_Meteo::GetRandomTarget() const {
    return DrawTarget(Targets->Targets);
}

void Hero_Magician_State_Meteo::Meteo(const Ref<Entity>& target) const {
    const MagicianObjectPool& pools = *hero.heroObjectPool;
    // Each counted hit adds 5 percent, so 6 hits give 0.3. The cast comes before the division, as
    // whole numbers would yield 0 here.
    const float birdBonus = WearsSet(eItemSetType_SET03, 5) ? static_cast<float>(hero.nNumHitEagleStrike) * 5 / 100 : 0;
    // The weapon is looked up for each meteor, so a change during the rain shows in those still to
    // fall.
    hero.DropMeteor(*(Wields(eWeaponType_Wand) ? pools.Meteo : pools.FrostMeteo), target, birdBonus);
}

}  // namespace ember
