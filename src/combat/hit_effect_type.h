/*
 * Names the kinds of hit by which HitEffectPool chooses the pool of an effect.
 */
#pragma once

namespace ember {

enum class HitEffectType {
    HitType_None,
    HitType_Normal,
    HitType_Fire,
    HitType_Cold,
    HitType_Light,
    HitType_Stun,
    HitType_Bullet,
    HitType_Arrow,
    HitType_ArmorPiercing,
};
using enum HitEffectType;

}  // namespace ember
