#pragma once

#include <string>
#include <vector>

#include "game/record/skill_base.h"

namespace ember {

// How a skill is presented: its icon, and the keys of its texts.
struct SkillSheet {
    struct Row {
        std::string titleKey;
        std::string valueKey;
    };

    eSkillTpye kind;
    std::string icon;
    std::string nameKey;
    std::string infoKey;
    int heroLevel;          // That unlocks it; 0 for a passive skill.
    std::vector<Row> rows;  // In the order of the record's sub-skills.
    std::string cappedKey = "Message_MaxSkill";
};

const SkillSheet& SheetOf(eSkillTpye kind);

}  // namespace ember
