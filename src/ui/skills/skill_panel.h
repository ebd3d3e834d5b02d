#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/record/skill_base.h"
#include "platform/ui/forward.h"
#include "ui/skills/ui_skill_base.h"

namespace ember {

struct SkillSheet;

// One skill's page: raises its sub-skills for SP gems, and resets them for gold or a video. All that
// it changes lives in the player record.
class SkillPanel : public UISkill_Base {
public:
    const SkillSheet& Sheet() const;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }

    void ClickSubSkill(int nIndex);
    void SkillUp();
    virtual void UpdateSubSkillText(const SkillBase& skill);
    void UpdateSubSkillDescText(const SkillBase& skill);

    void OpenSkillResetBox();
    // The reset box is shared; its buttons answer the panel that took it last.
    void TakeResetBox();
    void OKSkillReset();
    void OKSkillReset_Video();
    void OKSkillReset_VideoCall(bool result);
    void FreeSkillReset() override;

    Ref<ui::Text> skillInfoText;
    // One entry for each sub-skill.
    std::vector<Ref<ui::Text>> skillTitle, statPointText, subSkillPrice;
    std::vector<Ref<Entity>> SelectionOverlay;
    Ref<ui::Text> curSubSkillText, nextSubSkillText;

    Ref<Entity> SkillBox_Root;
    Ref<ui::Text> ResetBox_SkillName, ResetBox_BackSpGem, ResetBox_Price;
    Ref<ui::Button> ResetBox_OKButton, ResetBox_OKButton_Video;

    // Told whether the chosen row can be raised and paid for now, so that the level-up control looks like the
    // page's main step only then.
    std::function<void(bool)> showCanRaise;

    int nCurrentSubSkillIndex = -1;
    int nResetSP = 0;
    int nResetPrice = 0;

protected:
    explicit SkillPanel(eSkillTpye kind) : kind(kind) {}

    SkillBase& Skill() const;
    virtual void Refresh();
    virtual std::string LevelText(const subSkillstat& row) const = 0;
    virtual std::string PriceText(const subSkillstat& row) const;
    // Levels that count on top of those bought.
    virtual int BonusLevels() const { return 0; }
    // The figure that a row's value text shows at that level; empty for none.
    virtual std::string Figure(int index, const subSkillstat& row, int level) const;
    virtual void OnLevelsChanged() {}

    const eSkillTpye kind;

private:
    void Reset(int goldPrice);
};

}  // namespace ember
