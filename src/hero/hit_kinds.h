#pragma once

#include <string_view>

namespace ember {

// The attack that a hit belongs to; the struck enemy keys the unique options on it.
enum class SkillType {
    SkillType_Normal,
    SkillType_WhirlWind,
    SkillType_EarthQuake,
    SkillType_Nansa,
    SkillType_FlyingAttak,
    SkillType_Granade,
    SkillType_FireBird,
    SkillType_Hydra,
    SkillType_Meteo,
};
using enum SkillType;

// Each receiver maps these to its own sounds.
enum class HitSoundType {
    HitSoundType_None,
    HitSoundType_Sword,
    HitSoundType_Axe,
    HitSoundType_Pistol,
    HitSoundType_Fire,
    HitSoundType_Arrow,
    HitSoundType_Cold,
    HitSoundType_Lightning,
};
using enum HitSoundType;

// The sound of a monster's blow of that kind landing on the hero, or null.
const char* StruckHeroSound(HitSoundType type);
// The sound of the hero's side's blow of that kind landing on a monster, or empty.
std::string_view StruckEnemySound(HitSoundType type);

enum class DeBuffType {
    DeBuffType_NONE,
    DeBuffType_Slow,
    DeBuffType_Stun,
    DeBuffType_NuckbackByDistance,
    DeBuffType_NuckbackByDistance_Reverse,
    DeBuffType_NuckbackConstat,
    DeBuffType_Magnet,
    DeBuffType_SlowAndNuckback,
    DeBuffType_Frost,
};
using enum DeBuffType;

}  // namespace ember
