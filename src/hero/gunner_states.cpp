/*
 * Plays the gunner's actions as states of the hero, whose update calls EndState on the old state
 * before InitState on the new. InitState picks the animation and works out bonuses from skill
 * levels and worn sets; the barrage and the flying attack then time themselves in UpdateState.
 * Layer, velocity and the record's defence buff outlive a state, so the one that changes them puts
 * them back in EndState, however early it is left.
 */
#include "hero/gunner_states.h"

#include "combat/grenade_disable.h"
#include "combat/object_pool.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/sound/ui_sound.h"
#include "hero/hero_main.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "platform/physics/body.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kBarrageWalkSpeed = 7;

bool WalksInBarrage() {
    return WearsSet(eItemSetType_SET05, 2);
}

// Beside and above the feet as the bullets leave the muzzles: each pistol's from 0.18 to 0.28 m off the middle,
// by the step, so a lane covers all of them, and the heavy gun's middle one, whose neighbours fan out on purpose.
// Piercing rounds are a little wider. They are rolled from the hands, since a bullet strikes along a tail that
// reaches back over them.
constexpr float kHands = 0.8f;
constexpr ShotLane kPistolLanes[] = {{-0.23f, 1.5f, kHands, 0.4f}, {0.23f, 1.5f, kHands, 0.4f}};
constexpr ShotLane kPiercingLanes[] = {{-0.23f, 1.5f, kHands, 0.45f}, {0.23f, 1.5f, kHands, 0.45f}};
constexpr ShotLane kHeavyGunLanes[] = {{0.27f, 1.15f, kHands, 0.55f}};

}  // namespace

// Piercing rounds widen the pistols' lanes alone: the heavy gun is settled first and keeps its
// single lane.
std::span<const ShotLane> Hero_Gunner_State_NormalAttack::Lanes() const {
    if (!Wields(eWeaponType_Pistol)) return kHeavyGunLanes;
    return Hero_Main::HasPiercingRounds() ? std::span<const ShotLane>(kPiercingLanes) : kPistolLanes;
}

void Hero_Gunner_State_Sliding::InitState() {
    BeginEvasion();
    PlayUISound("Sliding");
    SetLayer("GSW");
    Animate(200);
    Push(2000);
}

void Hero_Gunner_State_Sliding::EndState() {
    StartCountdown();
    Halt();
    SetLayer("Player");
    // A slide that is cut short never reaches the events that switch these off.
    hero.Disable_CollSliding();
    hero.Disable_CollWindmill();
    hero.NansaUP();
}

void Hero_Gunner_State_Grenade::InitState() {
    BeginSkill(SubSkillEffect(skillType_Grenade, 3));
    // Two pieces turn one throw into three: the middle one goes with 750 instead of 500, the
    // others 50 degrees to either side.
    if (WearsSet(eItemSetType_SET02, 2)) {
        hero.Start(Throw(500, 50));
        hero.Start(Throw(750, 0));
        hero.Start(Throw(500, -50));
    } else {
        hero.Start(Throw(500, 0));
    }
    Animate(40);
}

Routine Hero_Gunner_State_Grenade::Throw(float force, float fAngle) {
    // The bonuses are read before the wait, the hero's place and facing after it, so a grenade
    // leaves from where the hero is by then.
    const float size = 1 + SubSkillRatio(skillType_Grenade, 0);
    const float stunSeconds = SubSkillEffect(skillType_Grenade, 1);
    const float damage = SubSkillRatio(skillType_Grenade, 2);
    co_await Seconds(0.35f);

    const Ref<Entity> thrown = ObjectPool::Instance()->Grenade->Take(hero.Position() + kUp * 1.5f);
    if (!thrown) co_return;
    SoundManager::Instance()->PlaySound("Swing");
    thrown->Find("Coll_Grenade")->Get<HeroWeaponInfo>()->Attacker = hero.GetEntity();
    const Ref<GrenadeDisable> grenade = thrown->Get<GrenadeDisable>();
    grenade->SetEffective(fInitGrenadeRadius, size, stunSeconds, damage);
    grenade->Throw(AngleAxis(fAngle, kUp) * hero.GetEntity().Forward(), force);
}

void Hero_Gunner_State_Nansa::InitState() {
    BeginSkill(SubSkillEffect(skillType_Nansa, 3));
    // A ratio of 0.5 gives 1.4 * 1.5 = 2.1 seconds.
    fAttackTime = fInitAttackTime * (1 + SubSkillRatio(skillType_Nansa, 0));
    fAccumTime = 0;
    // Added to the skill's own ratio, not multiplied with it: 0.2 becomes 0.7.
    const float afterSlide = hero.upgradeNansa && WearsSet(eItemSetType_SET02, 4) ? 0.5f : 0;
    for (const Ref<Entity>& collider : hero.Coll_Nansa)
        collider->Get<HeroWeaponInfo>()->fAddDmgRatio = SubSkillRatio(skillType_Nansa, 1) + afterSlide;
    Record().stat.fDefenceBuff = SubSkillRatio(skillType_Nansa, 2);
    Animate(30);
    if (WalksInBarrage()) {
        SetLayer("GWE");
        // Also serves as the mark by which EndState knows that the layer was changed, whatever the
        // hero wears by then.
        hero.Effect_SpecialNansa->SetActive(true);
    }
}

void Hero_Gunner_State_Nansa::UpdateState() {
    // A pause holds the clock as well, so it takes nothing from the barrage's length.
    if (hero.bPause) return;
    fAccumTime += Time::Delta();
    if (fAccumTime <= fAttackTime) return;
    Animate(0);
    GoIdle();
}

void Hero_Gunner_State_Nansa::FixedUpdate() {
    if (hero.bPause || !WalksInBarrage()) return;
    if (const auto direction = StickDirection()) Walk(*direction, kBarrageWalkSpeed * hero.fMoveSpeed);
}

void Hero_Gunner_State_Nansa::EndState() {
    if (hero.Effect_SpecialNansa->IsActiveSelf()) {
        SetLayer("Player");
        Halt();
    }
    StartCountdown();
    hero.EndNansa();
    Record().stat.fDefenceBuff = 0;
}

void Hero_Gunner_State_JumpAttack::InitState() {
    BeginSkill(SubSkillEffect(skillType_FlyingAttack, 2));
    fAttackTime = fInitAttackTime * (1 + SubSkillRatio(skillType_FlyingAttack, 0));
    // The set's share comes from the base time, unscaled by the skill: with a ratio of 0.25, 0.8 *
    // 1.25 + 0.8 * 1.5 = 2.2 seconds.
    if (WearsSet(eItemSetType_SET02, 5)) {
        fAttackTime += fInitAttackTime * 1.5f;
        Record().stat.fDefenceBuff = 0.5f;
    }
    // Adds to the set's 0.5, making 0.8. Without the set it adds to whatever is there, so it
    // counts on earlier states having left zero.
    if (HasUnique(eItemUniquePropertyType_JumpAttDef)) Record().stat.fDefenceBuff += 0.3f;
    Animate(20);
    Push(-400);
    Coll_JATargeting->SetActive(true);
    bFinish = false;
    fAccumTime = 0;
}

void Hero_Gunner_State_JumpAttack::UpdateState() {
    // Time counts only while the shooting animation plays. Once bFinish is set, the base class
    // takes over and the finishing shot isn't started again.
    if (bFinish || !Playing("JumpAttack")) return HeroSkill::UpdateState();
    fAccumTime += Time::Delta();
    if (fAccumTime <= fAttackTime) return;
    bFinish = true;
    Animate(21);
}

void Hero_Gunner_State_JumpAttack::EndState() {
    hero.Coll_FinishShot->SetActive(false);
    Coll_JATargeting->SetActive(false);
    StartCountdown();
    Halt();
    Record().stat.fDefenceBuff = 0;
}

void Hero_Gunner_State_Turret::InitState() {
    BeginSkill();
    Animate(50);
    // Started on entry because this state's EndState does nothing; the slide, the barrage and the
    // flying attack start theirs on leaving.
    StartCountdown();
}

}  // namespace ember
