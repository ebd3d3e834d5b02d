#include "services/reward_ads_helper.h"

#include "platform/scene/scenes.h"

namespace ember {

Ref<RewardAdsHelper> RewardAdsHelper::Instance() {
    return FindSingleton<RewardAdsHelper>();
}

}  // namespace ember
