#pragma once

#include "platform/scene/component.h"

namespace ember {

class TreasureBox;
class UIMessageBox;
class UISkill_Base;

// Entry points for rewarded videos that do not go through the publisher's mediation. Each remembers what the video is
// for, and whom to pay. The game's own buttons use OfferRewardVideo instead.
class AdRewardDesk : public Component {
public:
    enum class eRewardType {
        eType_None,
        eType_Boost,
        eType_Revival,
        eType_TreasureBox,
        eType_RandomBox,
        eType_Ruby,
        eType_SkillReset,
    };
    using enum eRewardType;

    virtual void ShowRewardAD(eRewardType type) { rewardType = type; }
    void ShowBoostAD() { ShowRewardAD(eType_Boost); }
    void ShowRevivalAD() { ShowRewardAD(eType_Revival); }
    void ShowRandomBox(UIMessageBox& box);
    void ShowRuby(UIMessageBox& box);
    void ShowSkillReset(UISkill_Base& panel);
    // No video is offered for chests.
    void ShowTreasureBoxAD(TreasureBox&) {}

    eRewardType rewardType = eType_None;

protected:
    // Half a second later, and only if the remembered box or panel still exists.
    Routine PayShortly(eRewardType type);

    Ref<UIMessageBox> uiMessage;
    Ref<UISkill_Base> uiSkillReset;
};

}  // namespace ember
