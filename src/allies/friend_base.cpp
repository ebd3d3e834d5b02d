/*
 * Keeps a mercenary's health, combat values and reactions to hits. Base values come from its
 * record when it is created, and the rest from its item in SetItem. Hits arrive as trigger
 * contacts, and health changes go through SetHP so that the bar follows. A fatal blow marks the
 * item as fallen and saves it; Warp reads that mark to bring the mercenary back down or standing,
 * and Cure clears it.
 */
#include "allies/friend_base.h"

#include "allies/mercenary.h"
#include "combat/combat_text_disable.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_weapon_info.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "hero/hero.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr float kRegenerationSeconds = 5;
constexpr float kRegeneratedShare = 0.05f;
constexpr int kCureSeconds = 60;

// A blow of 220 against a defence of 44, with fDefDmageDown at 1, gives (220 - 20) / 2.2, about
// 90.9; the unique option lowers that to 72.7, and a skill hit to a tenth. A defence that
// outweighs the blow would give a negative result, so at least 1 is dealt.
float DamageOf(const EnemyWeaponInfo& hit, const FriendStat& stat) {
    const float blow = hit.RollBlow();
    float damage = stat.fDefDmageDown * ((blow - stat.nDef / 2.2f) / 2.2f);
    if (MyInfo::Instance().IsUniqueOption(eItemUniquePropertyType_MercDefInc)) damage *= 0.8f;
    if (hit.bSkillDamage) damage *= 0.1f;
    return std::max(damage, 1.0f);
}

std::string_view SoundOf(HitSoundType type) {
    switch (type) {
        case HitSoundType_Sword: return "HeroHit_Axe";
        case HitSoundType_Fire: return "Hit_Fire";
        case HitSoundType_Cold: return "Hit_Cold";
        case HitSoundType_Lightning: return "Hit_Lightning";
        default: return {};
    }
}

}  // namespace

void FriendBase::OnCreate() {
    Follower::OnCreate();
    RevealEffect = GetEntity().Find("RevivalEffect");
    stat.nDef = static_cast<float>(Record().stat.nPhixDefence);
    stat.fMaxHP = 2 * Record().stat.fMaxHP;
    if (HealthBarPrefab) {
        HealthBar = Instantiate(HealthBarPrefab, Gamemanager::Instance()->Canvas_World->Find("HealthBar"))
                        .Get<EnemyHealthBar>();
        HealthBar->SetFriendBar();
        HealthBar->SetSize(HealthBarSize);
    }
    // Comes after the maximum is set and the bar is made, since SetHP divides by the one and draws
    // the other.
    SetHP(stat.fMaxHP);
    RememberLooks();
}

void FriendBase::OnStart() {
    InvokeRepeating("Regenerate", kRegenerationSeconds, kRegenerationSeconds, [this] { Regenerate(); });
}

void FriendBase::OnDestroy() {
    // The bar hangs under the world canvas, not under the mercenary, and would outlive it.
    if (HealthBar) HealthBar->GetEntity().DestroyNow();
}

void FriendBase::OnTriggerEnter(Collider& other) {
    if (!other.GetEntity().IsOnLayer("Coll_EnemyWeapon")) return;
    if (const auto hit = other.Sibling<EnemyWeaponInfo>())
        ApplyDamage(*hit);
    else
        Log::Debug("weaponInfo == null");
}

void FriendBase::SetItem(const ItemPtr& item) {
    Item = item;
    // The grade comes first because the multipliers below depend on it.
    SetGrade();
    stat.fDmgUp = item->fAddHPbyLevel * (grade >= MercGrade::A ? 1.1f : 1);
    stat.fDefDmageDown = item->fAddMANAbyLevel;
    stat.fCritProb = item->fCritRatio * (grade >= MercGrade::B ? 1.1f : 1);
    stat.fCritPower = static_cast<float>(item->nCritPower) * (grade >= MercGrade::C ? 1.2f : 1);
    // An item speed of 50 gives 1.5, and 1.8 at grade S.
    fAttackSpeed = (1 + item->fAttckSpeed / 100) * (grade == MercGrade::S ? 1.2f : 1);
    SetAtackSpeed();
}

void FriendBase::SetGrade() {
    // A ratio that yields no grade leaves the former one in place.
    grade = GradeOfRatio(GradeRatio(*Item)).value_or(grade);
}

void FriendBase::SetAtackSpeed() {
    const bool relicComplete = MyInfo::Instance().RelicStack(eItemRelicPropertyType_AttackFriend) >= 100;
    // The relic's bonus goes to the animator alone, so repeated calls do not add it up in
    // fAttackSpeed.
    AnimatorControl->SetFloat("AttackSpeed", fAttackSpeed + (relicComplete ? 0.1f : 0));
}

void FriendBase::Stop() {
    state = eFriendState::State_Idle;
    Halt();
    Disarm();
    Thaw();
    RestoreShaders();
    SetHP(stat.fMaxHP);
    // Cure switches the collider off; from here on hits can land again.
    Sibling<Collider>()->SetEnabled(true);
}

void FriendBase::Warp(Vec3 position) {
    SetMoveSpeed(1);
    agent->Warp(position);
    // One already in the dying state keeps its running routine and is only moved.
    if (state != eFriendState::State_Die) {
        StopAllRoutines();
        state = Item->IsFallen() ? eFriendState::State_Die : eFriendState::State_Idle;
        // Zero health also keeps Regenerate from healing a fallen mercenary.
        if (Item->IsFallen()) SetHP(0);
        NextState();
    }
    TranslateHealthBar();
}

void FriendBase::Cure() {
    Sibling<Collider>()->SetEnabled(false);
    Item->StandUp();
    MyInfo::Instance().Save_currentCharInfo();
    Mercenary::Instance()->ResetNeedCure();
    state = eFriendState::State_Cure;
}

void FriendBase::ApplyDamage(EnemyWeaponInfo& hit) {
    // A hit without an enemy is dropped here because the lines below report back to that enemy.
    if ((Hero::Instance()->bDie && !Hero::Instance()->bNonAttacking) || !hit.enemy) return;
    const float damage = DamageOf(hit, stat);
    if (state == eFriendState::State_Die) return hit.enemy->AttackerDie(GetEntity());

    if (const auto text = CombatTextDisable::TakeForDamage(Position() + kUp * CombatTextDisable::kHeightOverBody))
        text->SetHeroDamage(Decimal(damage));
    SoundManager::Instance()->PlaySound(SoundOf(hit.soundType));
    if (hit.debuffType == DeBuffType_Frost) {
        // A further frost hit replaces the running routine, so that an earlier one cannot end the
        // new chill too soon.
        StopRoutine("Frost");
        Start("Frost", Frost());
    }
    Start(ApplyFlash());
    // Stopping at exactly zero keeps the bar's ratio from going negative.
    SetHP(std::max(currentHP - damage, 0.0f));
    if (currentHP > 0) return;

    hit.enemy->AttackerDie(GetEntity());
    EnemyBase::ForgetEverywhere(GetEntity(), hit.enemy.Get());
    Disarm();
    state = eFriendState::State_Die;
    // The fall has to be recorded before the save, or the saved state would show the mercenary
    // standing.
    Item->Fall(kCureSeconds);
    MyInfo::Instance().Save_currentCharInfo();
}

void FriendBase::Regenerate() {
    // With a maximum of 1000 each call restores 50, but from 980 only 20.
    if (currentHP > 0) SetHP(std::min(currentHP + kRegeneratedShare * stat.fMaxHP, stat.fMaxHP));
}

void FriendBase::SetHP(float value) {
    currentHP = value;
    HealthBarUpdate();
}

void FriendBase::HealthBarUpdate() {
    if (HealthBar) HealthBar->SetHPRatio(currentHP / stat.fMaxHP);
}

void FriendBase::TranslateHealthBar() {
    if (HealthBar) HealthBar->GetEntity().SetPosition(Position() + HealthBarOffset).SetActive(true);
}

void FriendBase::Pause() {
    agent->SetEnabled(false);
    bPause = true;
    AnimatorControl->speed = 0;
}

void FriendBase::UnPause() {
    // One that is down keeps its agent off when the pause ends.
    agent->SetEnabled(!IsDown());
    bPause = false;
    AnimatorControl->speed = 1;
}

}  // namespace ember
