/*
 * Answers true without a video when the record has bNoAds, else hands the callback to
 * PayAndAdUtils.
 */
#include "services/reward_video.h"

#include "game/record/my_info.h"
#include "services/pay_and_ad_utils.h"

namespace ember {

void OfferRewardVideo(int position, std::function<void(bool)> earned) {
    if (Record().bNoAds) return earned(true);
    SDKTool::PayAndAdUtils::Instance()->doPlayVideo(position, std::move(earned));
}

}  // namespace ember
