#pragma once

#include <memory>
#include <string>

#include "platform/host/mobile_ads.h"
#include "services/ad_reward.h"

namespace ember {

// Paces the interstitials, and starts the phone's own ad service. The interstitial that it preloads from that service
// is never shown: the player sees the publisher's.
class AdMob : public AdRewardDesk {
public:
    static Ref<AdMob> Instance();
    static host::AdRequest CreateAdRequest();

    // Asks for an interstitial unless the last request was too recent, even if that one was refused.
    void ShowImageAD();
    void RequestImageAD();
    void ShowRewardAD(eRewardType type) override;

    void OnCreate() override;
    void OnStart() override;

    std::string android_Image_id;
    std::string android_Reward_id;

private:
    Routine ShowVideo();
    void GrantReward();

    std::unique_ptr<host::MobileAd> adImage;
    host::MobileAd adReward;
    std::string reward_id;
    float adImageShowTime = -9999;  // both in seconds of real time
    float adImageGapTime = 200;
};

}  // namespace ember
