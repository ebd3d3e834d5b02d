// The rolls and the consequences of hits dealt and taken; the arithmetic is in damage_formulas.h.
#include <algorithm>

#include "allies/friend_base.h"
#include "combat/combat_text_disable.h"
#include "enemies/enemy_base.h"
#include "enemies/enemy_weapon_info.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "hero/damage_formulas.h"
#include "hero/hero.h"
#include "hero/hero_weapon_info.h"
#include "hero/hit_kinds.h"
#include "hero/skill_rules.h"
#include "items/inventory.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// Works out what a blow by the hero or a mercenary deals, and carries out a blow the hero takes.
// Both attack methods roll weapon damage, pass it with the given defence through the formulas,
// roll for a critical and leave the result in the record. Recovery on hit and blows taken change
// the hero's stats instead, where fCurHP and fDestHP are kept apart.
int RollDamage(const ItemBase& weapon) {
    return Random::Range(weapon.nWeaponDmgMin, weapon.nWeaponDmgMax + 1);
}

}  // namespace

// Null means that the kind has no sound, so the result must be tested before it is played.
const char* StruckHeroSound(HitSoundType type) {
    switch (type) {
        case HitSoundType_Sword: return "HeroHit_Axe";
        case HitSoundType_Axe: return "Hit_Axe";
        case HitSoundType_Fire: return "Hit_Fire";
        case HitSoundType_Cold: return "Hit_Cold";
        case HitSoundType_Lightning: return "Hit_Lightning";
        default: return nullptr;
    }
}

// The record is cleared first, so a hero without a weapon deals zero rather than keeping an
// earlier blow's result.
void Hero::nCalcAttackDamage(HeroWeaponInfo& record, float defence, bool bMaxHP) {
    record.bCritDamage = false;
    record.nDamage = 0;
    const ItemPtr weapon = WornWeapon();
    if (!weapon) return;

    Decimal damage = HeroHitDamage(*weapon, RollDamage(*weapon), record, defence);
    record.bCritDamage = HeroCritChance(record) >= Random::Value();
    if (record.bCritDamage) damage = HeroCritDamage(damage, bMaxHP);
    record.nDamage = std::max(damage, Decimal(0));
}

void Hero::nCalcFriendAttackDamage(HeroWeaponInfo& record, float defence, bool /*bMaxHP*/) {
    if (!record.Attacker) return;
    const FriendStat& mercenary = record.Attacker->Get<FriendBase>()->stat;

    ItemPtr bestWeapon;
    // An empty slot counts as a roll of 1 with no weapon, so the first class always replaces the
    // -1. On a tie the earlier class stays: with nothing, 40 and 40, the second wins. With every
    // slot empty, the formula gets a null weapon and a roll of 1.
    float bestRoll = -1;
    for (const eWeaponType heroClass : kHeroClasses) {
        const ItemPtr weapon = Inventory::Instance()->GetEquipItem(eEquipType_LHand, heroClass);
        const float roll = weapon ? MercenaryRoll(*weapon, RollDamage(*weapon)) : 1;
        if (roll <= bestRoll) continue;
        bestRoll = roll;
        bestWeapon = weapon;
    }

    Decimal damage = MercenaryHitDamage(bestWeapon.get(), bestRoll, record, mercenary, defence);
    record.bCritDamage = Random::Value() <= MercenaryCritChance(mercenary);
    if (record.bCritDamage) damage = MercenaryCritDamage(damage, mercenary);
    record.nDamage = std::max(damage, Decimal(0));
}

void Hero::ApplyHitHPAndMANA() {
    const bool gunner = WeaponType == eWeaponType_Pistol;
    const float hpShare = gunner || WeaponType == eWeaponType_Wand ? 0.5f : 1;
    const float mpShare = gunner || WeaponType == eWeaponType_DoubleHand ? 0.5f : 1;
    heroStat& stat = Record().stat;
    // With 2 percent recovery and 1000 maximum health, a pistol or wand adds 10 and other weapons
    // 20. Only fDestHP rises here, never past the maximum.
    stat.fDestHP = std::min(stat.fDestHP + hpShare * (stat.fHitRecoveryHP / 100) * stat.fMaxHP, stat.fMaxHP);
    AddMP(mpShare * (stat.fHitRecoveryMANA / 100) * stat.fMaxMP);
}

bool Hero::RagesWithSet(eItemSetType set, int pieces) const {
    return bBersekShader && WearsSet(set, pieces);
}

void Hero::ApplyDamage(const EnemyWeaponInfo* record) {
    if (bDie || bNonAttacking) return;
    if (!record) {
        Log::Debug("weaponInfo == null");
        return;
    }
    if (!record->enemy) return;

    heroStat& stat = Record().stat;
    // The chance is a percentage, and blows marked as skill damage cannot be avoided.
    if (stat.fAvoidProb / 100 > Random::Value() && !record->bSkillDamage) {
        if (const auto text = CombatTextDisable::Take(Position())) text->SetHeroAvoid();
        return;
    }

    const float damage = DamageToHero(record->RollBlow(), WeaponClassOf(WeaponType) == eWeaponType_DoubleHand);
    // Both values fall alike, so recovery still pending survives the blow: 300 and 350 become 200
    // and 250 after 100 damage.
    stat.fCurHP -= damage;
    stat.fDestHP -= damage;
    // A remainder below 1, such as 0.4, becomes exactly 0, which the test for death below relies
    // on.
    if (stat.fCurHP < 1) stat.fCurHP = stat.fDestHP = 0;

    if (const char* sound = StruckHeroSound(record->soundType)) SoundManager::Instance()->PlaySound(sound, true);
    if (const auto text = CombatTextDisable::TakeForDamage(Position() + kUp * CombatTextDisable::kHeightOverBody))
        text->SetHeroDamage(Decimal(damage));
    UpdateHPBar();
    ApplyFlash();

    if (stat.fCurHP == 0) {
        Die();
    } else if (record->debuffType == DeBuffType_Frost && !RagesWithSet(eItemSetType_SET04, 2)) {
        Freeze(record->fFrostTime);
    }
}

}  // namespace ember
