/*
 * Drives the Paladin's combo, charge, dodge and skills as states of the hero. The combo aims at a
 * foe and asks for the charge when that foe stands at middle distance. The skills write their
 * bonuses into the hit records of the hero's colliders and of pooled objects, and two of them also
 * raise the shared defence buff, which their EndState clears. The berserk mode differs: its
 * routine runs on the hero, outlives the state that started it, and undoes its own effects before
 * it finishes.
 */
#include "hero/paladin_states.h"

#include <algorithm>

#include "allies/friend_base.h"
#include "combat/magician_object_pool.h"
#include "enemies/enemy_base.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "hero/glide.h"
#include "hero/hero_main.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/render/camera_shake.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

// Squared distances.
constexpr float kReach = 170;
// The charge covers distances between 5 and about 12.6 metres. The reach is about 13, so a foe at
// the very edge is faced but not charged.
constexpr float kChargeFrom = 25;
constexpr float kChargeUpTo = 160;
// Metres within which a blade reaches over a low wall; farther off the hero must get there first.
constexpr float kSwingReach = 2.5f;

constexpr float kSpinTickSeconds = 0.5f;
constexpr float kSpinSpeed = 7;

int SpinCost(int mana) {
    // With the set, 25 mana becomes 25 - 5 = 20.
    return WearsSet(eItemSetType_SET01, 2) ? mana - ToInt(static_cast<float>(mana) * 0.2f) : mana;
}

}  // namespace

void Hero_Paladin_State_NormalAttack::InitState() {
    FaceStick();
    HeroCombo::InitState();
}

int Hero_Paladin_State_NormalAttack::StepCount() const {
    return Wields(eWeaponType_DoubleHand) ? 4 : 3;
}

// Within a combo the stick overrides the target, but not a stick that only leans the hero into a wall or a room's
// corner: the player is pressing on, not aiming at the stones, and the hero strikes the foe that it found instead.
void Hero_Paladin_State_NormalAttack::Aim() {
    Halt();
    // Called even when the stick will win, and not free of effects: it can turn the hero and
    // request the charge.
    const bool targeted = Targeting();
    const auto stick = StickDirection();
    if (targeted && stick && Glide::Leans(hero.Position(), *stick)) return;
    SetDirection();
}

bool Hero_Paladin_State_NormalAttack::Targeting() {
    const Ref<Entity> target = AimedTarget();
    // Success must also mean that there is a target, since the next line dereferences it.
    if (!FaceWithin(target, Reach())) return false;
    const float distance = SqrDistance(target->Position(), hero.Position());
    // At 6 metres the square is 36 and the hero charges; at 4 metres it is 16 and he strikes from
    // where he stands.
    if (distance > kChargeFrom && distance < kChargeUpTo) hero.RequestState(*hero.state_Charging);
    return true;
}

LayerMask Hero_Paladin_State_NormalAttack::Stops(float distance) const {
    // This distance is in plain metres, unlike the squared ones in Targeting.
    return distance <= kSwingReach ? HeroCombo::Stops(distance) : MaskOf({"Cover", "Wall"});
}

float Hero_Paladin_State_NormalAttack::Reach() const {
    return kReach;
}

bool Hero_Paladin_State_NormalAttack::_Targeting() {
    const Ref<Entity> target = NearestOfAnyKind();
    // No limit on distance, so the nearest target counts however far away it is; the stick decides
    // only when this fails.
    if (!FaceWithin(target, INFINITY)) {
        FaceStick();
        return false;
    }
    // The target may be of another kind, without an EnemyBase to mark.
    if (const Ref<EnemyBase> enemy = target->Get<EnemyBase>()) enemy->bTargeting = true;
    return true;
}

Routine Hero_Paladin_State_NormalAttack::ReTargeting() {
    co_await NextFrame();
    Targeting();
}

void Hero_Paladin_State_Charging::InitState() {
    PlayUISound("Charging");
    hero.Effect_Charging->SetActive(true);
    Animate(19);
    Push(2600);
}

void Hero_Paladin_State_Charging::UpdateState() {
    if (Ended("Charging")) GoIdle();
}

// The push and the collider are stopped here rather than where the clip ends, so a charge that is
// cut short does not slide on or keep hitting.
void Hero_Paladin_State_Charging::EndState() {
    PlayUISound("ChargingExplo");
    hero.Effect_Charging->SetActive(false);
    Halt();
    hero.Disable_Coll_Charging();
    ShakeCamera({1.8f, 5, 0.1f, 0.4f, Vec3(0.25f), Vec3(1)});
}

void Hero_Paladin_State_Avoid::InitState() {
    BeginEvasion();
    FaceStick();
    SetLayer("GSW");
    Animate(200);
    hero.AnimatorControl->SetFloat("AvoidSpeed", 3);
    Push(fInitAvoidForce);
    Effect_Avoid->SetActive(true);
}

void Hero_Paladin_State_Avoid::EndState() {
    Effect_Avoid->SetActive(false);
    StartCountdown();
    Halt();
    SetLayer("Player");
}

void Hero_Paladin_State_PillarFire::InitState() {
    // Holds only while this state lasts; EndState sets it back to zero.
    Record().stat.fDefenceBuff = SubSkillRatio(skillType_Fury, 2);
    BeginSkill(SubSkillEffect(skillType_Fury, 3));
    const bool wide = WearsSet(eItemSetType_SET04, 3);
    if (wide) skillInfo.fCoolTime *= 0.8f;
    Animate(50);
    if (const Ref<Entity> pillar = hero.heroObjectPool->PillarFire->Take(hero.Position())) {
        pillar->Get<HeroWeaponInfo>()->Attacker = hero.GetEntity();
        // Set in both cases, so a pooled pillar that was widened earlier returns to normal size
        // once the set is off.
        pillar->SetLocalScale(wide ? Vec3(1.5f, 1, 1.5f) : kOne);
    }
}

void Hero_Paladin_State_PillarFire::EndState() {
    StartCountdown();
    Record().stat.fDefenceBuff = 0;
}

void Hero_Paladin_State_Whirlwind::InitState() {
    fAddWhirlDmg = 0;
    fAccumTime = 0;
    hero.AddMP(static_cast<float>(-SpinCost(skillInfo.nNeedMP)));
    Animate(20);
    // Assigned rather than added, which discards whatever the previous spin had built up.
    hero.coll_Whirlwind->Get<HeroWeaponInfo>()->fAddDmgRatio = SubSkillRatio(skillType_WhirlWind, 0);
    Record().stat.fDefenceBuff = SubSkillRatio(skillType_WhirlWind, 1);
    Effect_Whirlwind->SetActive(true);
    SetLayer("GWE");
    MaybeHurricane();
}

void Hero_Paladin_State_Whirlwind::UpdateState() {
    if (hero.bPause) return GoIdle();
    fAccumTime += Time::Delta();
    if (fAccumTime <= kSpinTickSeconds) return;

    // Each tick costs half the skill's mana before the discount: a skill of 20 pays 10 per tick,
    // or 8 with the set.
    const int cost = SpinCost(skillInfo.nNeedMP / 2);
    // Having exactly the cost is not enough: with 10 mana left and a cost of 10 the spin ends.
    if (!hero.bPressed_Skill03 || cost >= ToInt(Record().stat.fCurMP)) return GoIdle();
    hero.AddMP(static_cast<float>(-cost));
    fAccumTime = 0;
    if (WearsSet(eItemSetType_SET01, 5)) {
        // The step itself grows and is then added to the ratio, so the bonus speeds up: three
        // ticks add 0.025 + 0.05 + 0.075 = 0.15. The cap of 1 limits the step, not the total.
        fAddWhirlDmg = std::min(fAddWhirlDmg + 0.025f, 1.0f);
        hero.coll_Whirlwind->Get<HeroWeaponInfo>()->fAddDmgRatio += fAddWhirlDmg;
    }
    MaybeHurricane();
}

void Hero_Paladin_State_Whirlwind::FixedUpdate() {
    const auto direction = StickDirection();
    if (hero.bPause || !direction) return;
    hero.Face(*direction);
    Walk(*direction, kSpinSpeed * hero.fMoveSpeed);
}

void Hero_Paladin_State_Whirlwind::EndState() {
    Effect_Whirlwind->SetActive(false);
    hero.Disable_Coll_Skill01();
    Record().stat.fDefenceBuff = 0;
    SetLayer("Player");
}

// Rolled once as the spin starts and again after each tick that was paid for.
void Hero_Paladin_State_Whirlwind::MaybeHurricane() const {
    if (Random::Range(0, 3) == 0 && HasUnique(eItemUniquePropertyType_Herricane))
        hero.heroObjectPool->Hurricane->Take(hero.Position());
}

void Hero_Paladin_State_JumpAttack::InitState() {
    BeginSkill(SubSkillEffect(skillType_Earthquake, 2));
    fAccumTime = 0;
    bAttack = bJump = false;
    const Ref<HeroWeaponInfo> quake = hero.coll_JumpAttack->Get<HeroWeaponInfo>();
    quake->fAddDmgRatio = SubSkillRatio(skillType_Earthquake, 0);
    quake->fAddStunTime = SubSkillEffect(skillType_Earthquake, 1);
    Animate(30);
}

void Hero_Paladin_State_JumpAttack::UpdateState() {
    if (hero.bPause) GoIdle();
    if (Playing("JumpAttack")) {
        // The exchange marks the jump as done and returns the old mark, so the hero leaves the
        // ground once although the condition holds on later frames too. The time is tested first,
        // so the mark stays unset until then.
        if (hero.stateInfo.normalizedTime >= 0.2f && !std::exchange(bJump, true)) hero.Jump();
    } else if (Playing("JumpAtImp")) {
        if (!std::exchange(bAttack, true)) {
            Hero::PlayEffect(Child("Fire_GroundExplosion"));
            ShakeCamera({3.7f, 5.6f, 0.1f, 1.5f, {0, 0.3f, 0}, {0.5f, 0.35f, 0.5f}});
        }
        // Counts only during the impact clip, so the skill time runs from the landing and not from
        // the start of the skill.
        fAccumTime += Time::Delta();
        if (fAccumTime > fSkillTime) GoIdle();
    }
}

// Both colliders are switched off whichever phase the skill was in, so an interrupted jump leaves
// none behind.
void Hero_Paladin_State_JumpAttack::EndState() {
    StartCountdown();
    hero.Disable_Coll_Magnet();
    hero.Disable_Coll_Skill02();
}

void Hero_Paladin_State_OmniSlash::InitState() {
    BeginSkill(SubSkillEffect(skillType_OmniMode, 2));
    fOmniSlashTime = fInitOmniSlashTime + SubSkillEffect(skillType_OmniMode, 0);
    // Repeats the base time but not the sub-skill's bonus: a base of 10 with a bonus of 3 would
    // give 23, not 26.
    if (WearsSet(eItemSetType_SET01, 4)) fOmniSlashTime += fInitOmniSlashTime;
    Animate(40);
}

void Hero_Paladin_State_OmniSlash::UpdateState() {
    if (!Playing("Attack")) return;
    if (hero.stateInfo.normalizedTime > 0.5f) Child("BerseKerEffect").SetActive(true);
    // The clip can stay past its end for several frames, and the check keeps a second routine from
    // starting over the first.
    if (hero.stateInfo.normalizedTime >= 1 && !berserk.IsRunning()) berserk = hero.Start(OmniMode());
}

void Hero_Paladin_State_OmniSlash::EndState() {
    // A berserk that is running starts the cooldown itself when it ends; without one it has to
    // start here.
    if (!berserk.IsRunning()) StartCountdown();
}

Routine Hero_Paladin_State_OmniSlash::OmniMode() {
    // A ratio of 0.4 gives 1 + 0.35 * 0.4 = 1.14. The allies get the same factor.
    const float haste = 1 + 0.35f * SubSkillRatio(skillType_OmniMode, 1);
    hero.StartBersekShader();
    Child("BerserkAura").SetActive(true);
    GoIdle();
    hero.fRageHaste = haste;
    hero.bRaging = true;
    // Adds nothing to the bonus; the call is there to work the speed out again, so it must follow
    // the new haste.
    hero.SetAttackSpeed(0);
    hero.RestoreMoveSpeed();
    if (WearsSet(eItemSetType_SET04, 4)) hero.Summons_Omni();
    if (HasUnique(eItemUniquePropertyType_MercOmniMode))
        for (const Ref<FriendBase>& ally : Gamemanager::Instance()->listFriend)
            if (ally) ally->StartBersekShader(haste);

    co_await Seconds(fOmniSlashTime);

    // From the present stats, since weapon, class or gear may have changed meanwhile.
    hero.fRageHaste = 1;
    // Haste and flag are reset before the speeds are worked out again, or the rage would remain in
    // them.
    hero.bRaging = false;
    hero.SetAttackSpeed(0);
    hero.RestoreMoveSpeed();
    StartCountdown();
    hero.EndBersekShader();
    Child("BerserkAura").SetActive(false);
    // Asks each ally's own flag, not the unique option, which the hero may no longer have by now.
    for (const Ref<FriendBase>& ally : Gamemanager::Instance()->listFriend)
        if (ally && ally->bBersekShader) ally->EndBersekShader();
    // Called without asking for the set again, since it may have been taken off while the summons
    // were out.
    hero.UnSummons_Omni();
}

}  // namespace ember
