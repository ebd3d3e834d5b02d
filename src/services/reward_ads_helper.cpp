/*
 * Takes the message box that asked and starts the PayShortly routine for the wanted reward; an
 * instance that fails to take office destroys its own entity.
 */
#include "services/reward_ads_helper.h"

#include "services/lasting_service.h"
#include "ui/windows/message_box.h"

namespace ember {

Ref<RewardAdsHelper> RewardAdsHelper::Instance() {
    return ServiceInUse<RewardAdsHelper>();
}

void RewardAdsHelper::OnCreate() {
    if (!TakeOffice(*this)) GetEntity().Destroy();
}

void RewardAdsHelper::BuyRandomBox(UIMessageBox& box) {
    uiMessage = box;
    Start(PayShortly(eType_RandomBox));
}

void RewardAdsHelper::BuyRuby(UIMessageBox& box) {
    uiMessage = box;
    Start(PayShortly(eType_Ruby));
}

}  // namespace ember
