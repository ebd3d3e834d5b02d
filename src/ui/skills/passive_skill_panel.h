#pragma once

#include "ui/skills/skill_panel.h"

namespace ember {

// The panel of a skill that feeds the hero's stats. Its levels are shown with the bonus from equipment.
class PassiveSkillPanel : public SkillPanel {
protected:
    using SkillPanel::SkillPanel;

    std::string LevelText(const subSkillstat& row) const override;
    int BonusLevels() const override;
    void OnLevelsChanged() override;
};

class UISkill_Passive_Attack : public PassiveSkillPanel {
public:
    UISkill_Passive_Attack() : PassiveSkillPanel(SkillType_Passive_Attack) {}
};

class UISkill_Passive_Defence : public PassiveSkillPanel {
public:
    UISkill_Passive_Defence() : PassiveSkillPanel(SkillType_Passive_Defence) {}
};

}  // namespace ember
