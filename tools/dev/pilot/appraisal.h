#pragma once

#include "game/record/skill_base.h"
#include "items/item_base.h"

// What a sensible player makes of gear and of the skill pages, for the hero of the held record.
namespace ember {

// Comparable between items for the same place on the body.
float Worth(const ItemBase& item);

struct SkillLine {
    eSkillTpye skill;
    int index;
};

int NextPrice(SkillLine line);

// The line whose next level gives that class the most for its SP. `heroClass` is a class's first weapon type.
SkillLine BestLesson(eWeaponType heroClass);

}  // namespace ember
