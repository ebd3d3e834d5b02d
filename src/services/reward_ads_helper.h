#pragma once

#include "services/ad_reward.h"

namespace ember {

// The desk without an ad service behind it: it remembers what was asked for, and shows nothing.
class RewardAdsHelper : public AdRewardDesk {
public:
    static Ref<RewardAdsHelper> Instance();

    bool isReady() const { return true; }
    void BuyRandomBox(UIMessageBox& box);
    void BuyRuby(UIMessageBox& box);
    Routine ISkillReset() { return PayShortly(eType_SkillReset); }

    void OnCreate() override;
};

}  // namespace ember
