#pragma once

#include "ui/skills/skill_panel.h"

namespace ember {

// The panel of a skill that has a button: it must be unlocked first, and costs mana.
class ActiveSkillPanel : public SkillPanel {
public:
    void BuySkill();
    void UpdateSubSkillText(const SkillBase& skill) override;

    std::vector<Ref<Entity>> LearnSkillObjs;  // Shown while it is locked.
    std::vector<Ref<Entity>> SkillListObjs;   // Shown once it is unlocked.
    Ref<Entity> unlockButton;                 // Offered from the skill's hero level on.
    Ref<ui::Text> manaCostText;

protected:
    using SkillPanel::SkillPanel;

    void Refresh() override;
    std::string LevelText(const subSkillstat& row) const override;
    std::string PriceText(const subSkillstat& row) const override;
};

template <eSkillTpye Kind>
class ActiveSkillPanelOf : public ActiveSkillPanel {
public:
    ActiveSkillPanelOf() : ActiveSkillPanel(Kind) {}
};

using UISkill_Paladin_WhirlWind = ActiveSkillPanelOf<skillType_WhirlWind>;
using UISkill_Paladin_EarthQuake = ActiveSkillPanelOf<skillType_Earthquake>;
using UISkill_Paladin_BerserkerRage = ActiveSkillPanelOf<skillType_OmniMode>;
using UISkill_Paladin_Fury = ActiveSkillPanelOf<skillType_Fury>;
using UISkill_Gunner_FlyingAttack = ActiveSkillPanelOf<skillType_FlyingAttack>;
using UISkill_Gunner_FireBlindly = ActiveSkillPanelOf<skillType_Nansa>;
using UISkill_Gunner_Granade = ActiveSkillPanelOf<skillType_Grenade>;
using UISkill_Gunner_Sentry = ActiveSkillPanelOf<skillType_Sentry>;
using UISkill_Magician_FireBird = ActiveSkillPanelOf<skillType_FireBird>;
using UISkill_Magician_Orb = ActiveSkillPanelOf<skillType_Orb>;

// There is one hydra before any level is bought.
class UISkill_Magician_Hydra : public ActiveSkillPanelOf<skillType_Hydra> {
    std::string Figure(int index, const subSkillstat& row, int level) const override;
};

// Meteors come in pairs.
class UISkill_Magician_Meteo : public ActiveSkillPanelOf<skillType_Meteo> {
    std::string Figure(int index, const subSkillstat& row, int level) const override;
};

}  // namespace ember
