/*
 * Asks in turn for an ad, a store page for each product, the leaderboards and the achievements,
 * and takes a picture of each. Every picture is followed by Back, so that the next request does
 * not start under the last screen.
 */
#include "dev/driver.h"
#include "dev/window_tour.h"
#include "platform/host/games_service.h"
#include "platform/input/input_frame.h"
#include "services/gpgs_util.h"
#include "services/iap.h"
#include "services/leaderboards.h"
#include "services/pay_and_ad_utils.h"

namespace ember {
namespace {

void TourHostScreens(Driver& driver, const Sightseer& shoot) {
    driver.Wait(5);
    const auto visit = [&](const std::string& name) {
        shoot(name);
        driver.PressKey(Key::Back);
    };
    const auto gateway = SDKTool::PayAndAdUtils::Instance();
    gateway->doPlayVideo(-1, nullptr);
    visit("ad");
    // Products count from 1, so the last one is kProducts itself.
    for (int product = 1; product <= IAP::kProducts; ++product) {
        gateway->doPayment(product, [](bool) {});
        visit("store_" + std::to_string(product));
    }

    host::GamesService::Instance().ReportScore(12, leaderboards::DeepestFloor(), [](bool) {});
    GPGSUtil::Instance()->ShowLeaderboardUI();
    visit("leaderboards");
    GPGSUtil::Instance()->ShowAchievementUI();
    visit("achievements");
}

const Listed<WindowTour> kTour{{"host", TourHostScreens}};

}  // namespace
}  // namespace ember
