/*
 * Spaces out interstitials and carries a rewarded video from request to payment. ShowRewardAD
 * notes what the video is for and starts ShowVideo, which loads the ad if need be and shows it.
 * The ad's reward callback then reaches GrantReward, which pays by the type noted. OnStart sets
 * that callback and the ad's id, so it has to run before a video is asked for.
 */
#include "services/ad_mob.h"

#include "game/gamemanager.h"
#include "items/boost_manager.h"
#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "platform/storage/settings.h"
#include "services/lasting_service.h"
#include "services/pay_and_ad_utils.h"
#include "ui/windows/loading_animation.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

constexpr int kInterstitialPosition = 1;
// Looks are half a second apart, so the wait is ten seconds at most.
constexpr int kLooksForVideo = 20;

}  // namespace

Ref<AdMob> AdMob::Instance() {
    return ServiceInUse<AdMob>();
}

void AdMob::OnCreate() {
    if (!TakeOffice(*this)) GetEntity().Destroy();
}

void AdMob::OnStart() {
    // An object that is not the one in use must not start the ad service as well.
    if (Instance().Get() != this) return;
    host::InitializeMobileAds(Settings()["ads"]["applicationId"].AsString());
    reward_id = android_Reward_id;
    adReward.onRewarded = [this] { GrantReward(); };
    RequestImageAD();
}

void AdMob::ShowImageAD() {
    // The start value of -9999 lets the first call through; with the default gap, calls less than
    // 200 seconds after the last accepted one are dropped.
    if (Time::RealNow() - adImageShowTime < adImageGapTime) return;
    adImageShowTime = Time::RealNow();
    SDKTool::PayAndAdUtils::Instance()->doPlayVideo(kInterstitialPosition, nullptr);
}

host::AdRequest AdMob::CreateAdRequest() {
    return {{{"max_ad_content_rating", "PG"}}};
}

void AdMob::RequestImageAD() {
    adImage = std::make_unique<host::MobileAd>();
    // Closing one interstitial requests the next. A failed load is only logged, with no new
    // attempt from here.
    adImage->onClosed = [this] { RequestImageAD(); };
    adImage->onLoaded = [] { Log::Debug("The interstitial has loaded"); };
    adImage->onFailedToLoad = [] { Log::Debug("The interstitial failed to load"); };
    adImage->Load(android_Image_id, CreateAdRequest());
}

void AdMob::ShowRewardAD(eRewardType type) {
    // The type has to be stored before the video starts, because GrantReward reads it when the
    // reward comes.
    AdRewardDesk::ShowRewardAD(type);
    Start(ShowVideo());
}

Routine AdMob::ShowVideo() {
    if (!adReward.IsLoaded()) {
        ShowLoadingAnimation(true);
        adReward.Load(reward_id, CreateAdRequest());
        for (int look = 0; look < kLooksForVideo && !adReward.IsLoaded(); ++look) co_await RealSeconds(0.5f);
        ShowLoadingAnimation(false);
    }
    // The wait ends either with a loaded ad or with none, so this asks again.
    if (adReward.IsLoaded())
        adReward.Show();
    else if (const Ref<Gamemanager> game = Gamemanager::Instance())
        game->MessageBox->Open_Notice("Notice", "Notice_Later");
}

void AdMob::GrantReward() {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    if (!game) return;
    if (rewardType == eType_Boost) {
        BoostManager::Instance()->AddRandomBoost();
    } else if (rewardType == eType_Revival) {
        game->closeDiePanel();
        game->RevivalHero();
    } else {
        // PayShortly has branches for the random box, rubies and the skill reset; the types left
        // over pay nothing.
        Start(PayShortly(rewardType));
    }
}

}  // namespace ember
