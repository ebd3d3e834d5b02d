/*
 * Notes which window or panel asked for a rewarded video, so that it can be paid later. The target
 * is stored before ShowRewardAD is called, and PayShortly picks it up by type.
 */
#include "services/ad_reward.h"

#include "ui/skills/ui_skill_base.h"
#include "ui/windows/message_box.h"

namespace ember {

void AdRewardDesk::ShowRandomBox(UIMessageBox& box) {
    uiMessage = box;
    ShowRewardAD(eType_RandomBox);
}

void AdRewardDesk::ShowRuby(UIMessageBox& box) {
    uiMessage = box;
    ShowRewardAD(eType_Ruby);
}

void AdRewardDesk::ShowSkillReset(UISkill_Base& panel) {
    uiSkillReset = panel;
    ShowRewardAD(eType_SkillReset);
}

Routine AdRewardDesk::PayShortly(eRewardType type) {
    co_await RealSeconds(0.5f);
    // The references are tested after the wait, since the window may go away during it.
    if (type == eType_RandomBox && uiMessage) uiMessage->BuyRandomBox();
    if (type == eType_Ruby && uiMessage) uiMessage->BuyRuby();
    if (type == eType_SkillReset && uiSkillReset) uiSkillReset->FreeSkillReset();
}

}  // namespace ember
