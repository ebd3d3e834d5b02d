#pragma once

#include "game/record/skill_base.h"
#include "items/item_kinds.h"

// What the player record says about a skill. Ask at the moment of use: gear and levels change in mid-play.
namespace ember {

const subSkillstat& SubSkill(eSkillTpye skill, int line);
// The line's effect per level times its level: seconds, percent or a count, as the line has it.
float SubSkillEffect(eSkillTpye skill, int line);
// The effect of a line that counts in percent, as a fraction.
float SubSkillRatio(eSkillTpye skill, int line);

// Whether the weapon worn for that type's class is of this very type.
bool Wields(eWeaponType type);
bool WearsSet(eItemSetType set, int pieces);
bool HasUnique(eItemUniquePropertyType option);

// The cooldown after the skill-damage relic alone, as the three evasions have it.
float EvasionCooldown(float baseSeconds);
// The cooldown after the equipment's reduction, the skill's own and the relic.
float SkillCooldown(float baseSeconds, float ownReductionPercent = 0);

}  // namespace ember
