/*
 * Answers questions about skills, gear and cooldowns from the player record and the inventory,
 * keeping no state of its own. The effect helpers build on SubSkill, and SkillCooldown passes its
 * result through EvasionCooldown.
 */
#include "hero/skill_rules.h"

#include <stdexcept>

#include "game/record/my_info.h"
#include "items/inventory.h"

namespace ember {

// Throws when the record lacks the skill, and at() is there to reject a bad line.
const subSkillstat& SubSkill(eSkillTpye skill, int line) {
    const SkillBase* record = MyInfo::Instance().GetSkillList(skill);
    if (!record) throw std::out_of_range("the player record lacks a skill");
    return record->subSkill.at(line);
}

float SubSkillEffect(eSkillTpye skill, int line) {
    const subSkillstat& sub = SubSkill(skill, line);
    return sub.fIncDescNumber * static_cast<float>(sub.nCurStat);
}

// With 1.5 per level at level 4 the effect is 6 and the ratio 0.06.
float SubSkillRatio(eSkillTpye skill, int line) {
    return SubSkillEffect(skill, line) / 100;
}

bool Wields(eWeaponType type) {
    const ItemPtr weapon = Inventory::Instance()->GetEquipItem(eEquipType_LHand, type);
    return weapon && weapon->weaponType == type;
}

bool WearsSet(eItemSetType set, int pieces) {
    return MyInfo::Instance().nNumSetItem(set) >= pieces;
}

bool HasUnique(eItemUniquePropertyType option) {
    return MyInfo::Instance().IsUniqueOption(option);
}

float EvasionCooldown(float baseSeconds) {
    return MyInfo::Instance().RelicStack(eItemRelicPropertyType_SkillDmg) >= 100 ? baseSeconds * 0.9f : baseSeconds;
}

// The two reductions add up before the relic multiplies: 10 seconds with 20 and 10 percent give 7,
// and 6.3 with the relic.
float SkillCooldown(float baseSeconds, float ownReductionPercent) {
    const float reduction = static_cast<float>(Record().stat.nDecreaseSkillCoolTime) + ownReductionPercent;
    return EvasionCooldown(baseSeconds * (1 - reduction / 100));
}

}  // namespace ember
