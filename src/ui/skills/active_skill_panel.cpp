/*
 * Fills the panel of an active skill and handles its purchase. Refresh switches between the
 * learned and the unlearned objects, then leaves the rest to SkillPanel. Updating the texts also
 * carries the current mana cost into the hero's matching state, so that the shown cost and the one
 * kept there agree. Two skills change how their first figure is worked out.
 */
#include "ui/skills/active_skill_panel.h"

#include <fmt/format.h>

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "hero/hero.h"
#include "hero/hero_state.h"
#include "platform/core/number_format.h"
#include "platform/ui/text.h"
#include "ui/skills/skill_sheet.h"

namespace ember {
namespace {

// Pairs each skill with the hero's state for it, whose name can differ: skillType_Fury belongs to
// state_PillarFire. A kind not listed gives null, as does a state the hero doesn't hold, so
// callers must check.
IHeroState* StateOf(const Hero& hero, eSkillTpye kind) {
    switch (kind) {
        case skillType_WhirlWind: return hero.state_Whirlwind.get();
        case skillType_Earthquake: return hero.state_Earthquake.get();
        case skillType_OmniMode: return hero.state_OmniSlash.get();
        case skillType_Fury: return hero.state_PillarFire.get();
        case skillType_Hydra: return hero.state_Hydra.get();
        case skillType_FireBird: return hero.state_FireBird.get();
        case skillType_Meteo: return hero.state_Meteo.get();
        case skillType_Orb: return hero.state_Orb.get();
        case skillType_FlyingAttack: return hero.state_JumpAttack.get();
        case skillType_Nansa: return hero.state_Nansa.get();
        case skillType_Grenade: return hero.state_Grenade.get();
        case skillType_Sentry: return hero.state_Turret.get();
        default: return nullptr;
    }
}

}  // namespace

void ActiveSkillPanel::Refresh() {
    const SkillBase* skill = MyInfo::Instance().GetSkillList(kind);
    if (!skill) return;
    for (const Ref<Entity>& object : SkillListObjs) object->SetActive(skill->bBuySkill);
    for (const Ref<Entity>& object : LearnSkillObjs) object->SetActive(!skill->bBuySkill);
    // The button needs only the hero's level; a level equal to the sheet's is enough.
    unlockButton->SetActive(Record().nLevel >= Sheet().heroLevel);
    SkillPanel::Refresh();
}

void ActiveSkillPanel::BuySkill() {
    // Set before Refresh and the save, as both are to see the skill as bought.
    Skill().bBuySkill = true;
    Refresh();
    MyInfo::Instance().Save_currentCharInfo();
    Hero::Instance()->LockSkillIcon();
}

void ActiveSkillPanel::UpdateSubSkillText(const SkillBase& skill) {
    SkillPanel::UpdateSubSkillText(skill);
    const int cost = MyInfo::Instance().CalcManaCost(skill);
    manaCostText->SetText(LocalizationText::GetText("Skill_Title_Mana") + FormatNumber(cost));
    const Ref<Hero> hero = Hero::Instance();
    // Without a hero, or without a state for this kind, only the text is updated.
    if (IHeroState* state = hero ? StateOf(*hero, kind) : nullptr) state->skillInfo.nNeedMP = cost;
}

std::string ActiveSkillPanel::LevelText(const subSkillstat& row) const {
    return fmt::format("{}/{}", row.nCurStat, row.nMaxStat);
}

// A row at its highest level has no next price and shows "MAX" instead.
std::string ActiveSkillPanel::PriceText(const subSkillstat& row) const {
    return row.nCurStat == row.nMaxStat ? "MAX" : SkillPanel::PriceText(row);
}

// The first figure is worked out one level ahead, so level 0 already shows the value of level 1.
// The other rows use their own level.
std::string UISkill_Magician_Hydra::Figure(int index, const subSkillstat& row, int level) const {
    return SkillPanel::Figure(index, row, index == 0 ? level + 1 : level);
}

std::string UISkill_Magician_Meteo::Figure(int index, const subSkillstat& row, int level) const {
    // Level 0 keeps the common figure, since the product below would be zero.
    if (index != 0 || level == 0) return SkillPanel::Figure(index, row, level);
    // Doubled after the conversion to a whole number, so the result is always even: an increment
    // of 10 at level 3 gives 2 * 30 = 60.
    return FormatNumber(2 * ToInt(row.fIncDescNumber * static_cast<float>(level)));
}

}  // namespace ember
