#pragma once

#include "combat/hit_effect_type.h"
#include "hero/hit_kinds.h"
#include "platform/core/decimal.h"
#include "platform/scene/component.h"

namespace ember {

// The hit record on every damaging collider of the hero, the mercenaries and the summons. Whoever strikes fills in the
// inputs; the struck enemy asks the hero to compute `nDamage` and `bCritDamage`. A pooled record keeps its values.
class HeroWeaponInfo : public Component {
public:
    Ref<Entity> Attacker;
    bool bFriendWeapon = false;
    bool bSummonWeapon = false;
    SkillType skillType = SkillType_Normal;
    bool bSkillDamage = false;
    HitEffectType hitEffectType = HitType_None;
    HitSoundType hitSoundType = HitSoundType_None;
    DeBuffType debuffType = DeBuffType_NONE;
    float fWeaponDmgRatio = 1;
    float fSlowTime = 3;
    float fSlowRatio = 0.5f;
    float fSlowAddTime = 0;
    float fStunTime = 1;
    float fNuckBackForce = 500;
    float fHitRecoveryHP = 0;  // shares of the hero's maxima restored by each skill hit
    float fHitRecoveryMP = 0;
    float fAddDmgRatio = 0;
    float fAddStunTime = 0;
    bool bCritDamage = false;
    Decimal nDamage;
    bool bThrough = false;

protected:
    void OnEnable() override;
};

}  // namespace ember
