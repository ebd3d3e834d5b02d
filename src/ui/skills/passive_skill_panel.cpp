#include "ui/skills/passive_skill_panel.h"

#include <fmt/format.h>

#include "game/record/my_info.h"

namespace ember {

std::string PassiveSkillPanel::LevelText(const subSkillstat& row) const {
    // Worn gear may add more levels than an int holds beside the skill's own.
    const int64_t level = int64_t{row.nCurStat} + BonusLevels();
    return row.nMaxStat < 0 ? fmt::format("{}", level)
                            : fmt::format("{}/{}", level, int64_t{row.nMaxStat} + BonusLevels());
}

int PassiveSkillPanel::BonusLevels() const {
    return Record().stat.nAllSkillIncrease;
}

void PassiveSkillPanel::OnLevelsChanged() {
    MyInfo::Instance().UpdateStat();
}

}  // namespace ember
