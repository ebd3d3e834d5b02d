/*
 * Turns the touch of a weapon's collider into damage for the enemy, healing for the hero and a
 * reaction. OnTriggerEnter filters the touch and passes the weapon's HeroWeaponInfo to SetDamage,
 * which has CalcDamage work out nDamage and then either calls Die or lowers currentHP and goes on
 * to aggro and ReactTo. The same record passes through these steps and is changed on the way, so
 * their order matters. A hit reaction only writes the enemy's state, which its running state
 * routine notices later.
 */
#include <algorithm>

#include "combat/combat_text_disable.h"
#include "combat/heavy_gun_disable.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_health_bar.h"
#include "enemies/enemy_top_bar.h"
#include "enemies/surroundings.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "hero/skill_rules.h"
#include "items/item_base.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kStunnedDamageFactor = 1.2f;
constexpr float kBerserkStunSeconds = 2;

// So many faces of the berserk's stun die stun. Slow weapons strike less often, so their die has fewer faces.
constexpr int kStunningFaces = 10;
int BerserkStunDie(const ItemPtr& weapon) {
    switch (weapon ? weapon->WeaponSpeedType : eWeaponSpeedType_VeryFast) {
        case eWeaponSpeedType_Fast: return 92;
        case eWeaponSpeedType_Normal: return 83;
        case eWeaponSpeedType_Slow: return 75;
        case eWeaponSpeedType_VerySlow: return 66;
        case eWeaponSpeedType_VeryVerySlow: return 58;
        // An empty hand counts as very fast and lands here: 10 faces of 100 stun on about 10% of
        // blows, while 10 of 58 give about 17%.
        default: return 100;
    }
}

void RestoreHeroFrom(const HeroWeaponInfo& hit) {
    heroStat& vitals = Record().stat;
    if (hit.bSkillDamage) {
        const auto has = [&](SkillType skill, eItemUniquePropertyType option) {
            return hit.skillType == skill && HasUnique(option);
        };
        // These are shares of the maximum: with fMaxHP 1000 and fHitRecoveryHP 0.02 a hit adds 20,
        // and a Meteo hit with its unique option 50 more. Health goes to fDestHP, mana straight to
        // fCurMP.
        vitals.fDestHP += vitals.fMaxHP * hit.fHitRecoveryHP;
        vitals.fCurMP += vitals.fMaxMP * hit.fHitRecoveryMP;
        if (has(SkillType_Meteo, eItemUniquePropertyType_MeteoHitHPRecovery) ||
            has(SkillType_Hydra, eItemUniquePropertyType_HydraHitHPRecovery))
            vitals.fDestHP += 0.05f * vitals.fMaxHP;
        if (has(SkillType_FireBird, eItemUniquePropertyType_BirdStunMPRecovery)) vitals.fCurMP += 0.03f * vitals.fMaxMP;
    } else {
        Hero::Instance()->ApplyHitHPAndMANA();
    }
    vitals.fDestHP = std::min(vitals.fDestHP, vitals.fMaxHP);
    vitals.fCurMP = std::min(vitals.fCurMP, vitals.fMaxMP);
    Hero::Instance()->UpdateMPBar();
}

// The hero's own blow, not a mercenary's or a summoned helper's.
bool StruckByHero(const HeroWeaponInfo& hit) {
    return !hit.bFriendWeapon && !hit.bSummonWeapon;
}

bool CausesReaction(const HeroWeaponInfo& hit, float hitResist) {
    // A plain blow gets a fixed 1 and passes the 0.5 test, while a skill passes about half the
    // time. Against a hitResist of 0.5, a critical skill hit thus causes a reaction about one time
    // in four, a critical plain blow one in two.
    const float roll = hit.bSkillDamage ? Random::Value() : 1;
    if (hit.bFriendWeapon || roll <= 0.5f || !hit.bCritDamage) return false;
    return hitResist <= 0 || Random::Value() >= hitResist;
}

}  // namespace

std::string_view StruckEnemySound(HitSoundType type) {
    switch (type) {
        case HitSoundType_Sword:
        case HitSoundType_Pistol: return "Hit_Normal";
        case HitSoundType_Axe: return "Hit_Axe";
        case HitSoundType_Fire: return "Hit_Fire";
        case HitSoundType_Arrow: return "Hit_NormalArrow";
        case HitSoundType_Cold: return "Hit_Cold";
        case HitSoundType_Lightning: return "Hit_Lightning";
        case HitSoundType_None: break;
    }
    return {};
}

void EnemyBase::OnTriggerEnter(Collider& other) {
    Entity& weapon = other.GetEntity();
    // Being thrown changes its layer, which must not let the blow that threw it land again.
    if (!weapon.IsOnLayer("Coll_PlayerWeapon") || Physics::IsReentry()) return;
    const Ref<HeroWeaponInfo> hit = weapon.Get<HeroWeaponInfo>();
    if (!hit) return;
    if (weapon.Get<HeavyGunDisable>() && !TakesHeavyGunBullet(weapon)) return;
    if (const Ref<Hero> hero = Hero::Instance(); hero && hit->Attacker == Ref(hero->GetEntity()))
        fStruckByHeroAt = Time::Now();
    SetDamage(*hit);
    // Must follow SetDamage: the flash reads the heroWeaponInfo stored there, and Die stops all
    // routines, so a killing blow would cut off a flash started earlier.
    Start(ApplyFlash());
}

// An enemy takes one bullet of each volley, and that bullet may stop in it.
bool EnemyBase::TakesHeavyGunBullet(Entity& bullet) {
    const Ref<Hero> hero = Hero::Instance();
    // With 6 stored here and the hero's volley at 7, the first bullet stores 7, and the others of
    // that volley then find 7 >= 7 and are refused.
    if (nHeavyGun_Index >= hero->nIndex_HeavyGun) return false;
    nHeavyGun_Index = hero->nIndex_HeavyGun;
    const ItemPtr gun = hero->WornWeapon();
    if (!gun) return false;
    if (!gun->RollsThrough()) bullet.SetActive(false);
    return true;
}

bool EnemyBase::IsImmune() const {
    return Invincible && !Hero::Instance()->RagesWithSet(eItemSetType_SET04, 2);
}

void EnemyBase::SetDamage(HeroWeaponInfo& hit) {
    heroWeaponInfo = hit;
    if (currentHP == 0 || !HeroIsInPlay()) return;
    if (IsImmune()) {
        if (const auto text = CombatTextDisable::Take(Position() + kUp * CombatTextDisable::kHeightOverBody))
            text->SetInvincible();
        return;
    }

    CalcDamage(hit);
    // Comes before the death check, so a killing blow restores the hero too.
    if (StruckByHero(hit)) RestoreHeroFrom(hit);
    PlayEnemySound(StruckEnemySound(hit.hitSoundType));
    if (hit.fWeaponDmgRatio != 0) ShowDamage(hit);
    // Damage equal to the remaining health kills, so the subtraction below leaves currentHP above
    // zero.
    if (currentHP <= hit.nDamage) return Die();

    currentHP -= hit.nDamage;
    ApplyAggro(hit);
    SetTargetByAggro();
    ReactTo(hit);
    if (HealthBar) HealthBar->SetHPRatio(HPRatio());
}

void EnemyBase::CalcDamage(HeroWeaponInfo& hit) const {
    const bool unhurt = currentHP == stat.nMaxHP;
    if (hit.bFriendWeapon) {
        Hero::Instance()->nCalcFriendAttackDamage(hit, stat.nPhixDefRtioByFloor, unhurt);
    } else {
        Hero::Instance()->nCalcAttackDamage(hit, stat.nPhixDefRtioByFloor, unhurt);
        if (hit.bSummonWeapon) hit.nDamage *= Decimal(hit.fWeaponDmgRatio);
    }
    // Reads the state from before this blow, since ReactTo runs later: the blow that stuns gets no
    // bonus, the next one has its 50 damage raised to 60.
    if (state == State_Stun) hit.nDamage = Decimal(hit.nDamage.ToFloat() * kStunnedDamageFactor);
}

void EnemyBase::ShowDamage(const HeroWeaponInfo& hit) {
    if (const auto text = CombatTextDisable::TakeForDamage(Position() + kUp * CombatTextDisable::kHeightOverBody))
        text->SetDamage(hit.nDamage, hit.bCritDamage);
    if (HealthBar) {
        BillboardHealthBar();
        HealthBar->GetEntity().SetActive(true);
    }
    if (useChampSkill && StruckByHero(hit)) EnemyTopBar::Instance()->SetEnemy(this);
}

void EnemyBase::ReactTo(HeroWeaponInfo& hit) {
    // The record is shared by everything that the same swing strikes, so a berserk stun is only lent to it.
    const DeBuffType ownDebuff = hit.debuffType;
    const float ownStunTime = hit.fStunTime;
    if (Hero::Instance()->RagesWithSet(eItemSetType_SET01, 4) &&
        Random::Range(0, BerserkStunDie(Hero::Instance()->currentWeapon)) < kStunningFaces) {
        hit.debuffType = DeBuffType_Stun;
        hit.fStunTime = kBerserkStunSeconds;
    }

    SetDebuff(hit);
    if (state == State_Stun) {
        // Setting a state that is already running does not call Begin_Stun again, so a repeated
        // stun restarts its clock here.
        if (hit.debuffType == DeBuffType_Stun) fAccumTime_Stun = 0;
    } else if (CausesReaction(hit, stat.fHitResist)) {
        // RunState leaves its loop only when the state differs from the one it runs, so a hit
        // during a hit reaction swaps between the two hit states to start the reaction over.
        state = state == State_Hit ? State_HitNHit : State_Hit;
    }

    hit.debuffType = ownDebuff;
    hit.fStunTime = ownStunTime;
}

}  // namespace ember
