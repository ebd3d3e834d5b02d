/*
 * Gives a scene its service components, each on its own child of the root, and hands the payment
 * gateway its product ids and the ad service its two unit ids from the settings.
 */
#include "content/services/services.h"

#include "platform/scene/entity.h"
#include "platform/storage/settings.h"
#include "services/ad_mob.h"
#include "services/gpgs_util.h"
#include "services/iap.h"
#include "services/pay_and_ad_utils.h"
#include "services/reward_ads_helper.h"

namespace ember {

void AddServices(Entity& sceneRoot) {
    auto& gateway = sceneRoot.AddChild("PayAndAdUtils").Add<SDKTool::PayAndAdUtils>();
    // Products count from 1 and are pushed in that order, so the list follows their numbers.
    for (int product = 1; product <= IAP::kProducts; ++product) gateway.chargeIDList.push_back(IAP::StoreId(product));

    auto& ads = sceneRoot.AddChild("AdMob").Add<AdMob>();
    ads.android_Image_id = Settings()["ads"]["interstitialUnit"].AsString();
    ads.android_Reward_id = Settings()["ads"]["rewardedUnit"].AsString();

    sceneRoot.AddChild("RewardAdsHelper").Add<RewardAdsHelper>();
    sceneRoot.AddChild("IAP").Add<IAP>();
    sceneRoot.AddChild("GPGSUtil").Add<GPGSUtil>();
}

}  // namespace ember
