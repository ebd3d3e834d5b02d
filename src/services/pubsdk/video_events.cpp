/*
 * Counts rewarded videos during the first 24 hours after FirstInitTime and reports milestones to
 * both analytics services. The counters and the marks of what was sent live in DataHelper.
 */
#include "services/pubsdk/video_events.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/time.h"
#include "services/pubsdk/ad_display.h"
#include "services/pubsdk/data_helper.h"
#include "services/pubsdk/plat.h"

namespace ember::PAdModule::VideoEvents {
namespace {

void ReportOnce(const std::string& event, const std::string& sentKey) {
    if (!DataHelper::FirstTime(sentKey)) return;
    PlatManager::CurrentPlat().SendFirebaseLog(event, "");
    PlatManager::CurrentPlat().SendFacebookLog(event, "");
}

// Goes through every milestone reached, not just the latest: a count of 5 tries 3 and 5, and
// ReportOnce drops those already sent. The event's name doubles as its mark.
void ReportMilestones(int count, const std::string& prefix, std::initializer_list<int> milestones) {
    for (const int milestone : milestones) {
        const std::string event = prefix + std::to_string(milestone);
        if (count >= milestone) ReportOnce(event, event);
    }
}

}  // namespace

void checkIsVideoLiker(std::string channel, AdType pool) {
    constexpr std::int64_t kDay = 86'400 * Time::kTicksPerSecond;
    if (pool != AdType::Video || Time::LocalTicks() - PAdsAPI::FirstInitTime() > kDay) return;

    // The channel is compared in lower case. The unsigned char matters, since tolower is undefined
    // for negative values.
    std::ranges::transform(channel, channel.begin(), [](unsigned char c) { return std::tolower(c); });
    if (channel == "facebook")
        ReportMilestones(DataHelper::CountUp("fb_video_success_times__"), "VideoFirstDayFBCount_", {3, 5, 7});

    const int watched = DataHelper::CountUp("video_success_times__");
    // True from a count of 3 on; the mark keeps later videos from sending it again.
    if (watched > 2) ReportOnce("VideoLike", "__VideoLike__Send__");
    ReportMilestones(watched, "VideoFirstDayCount_", {7, 10, 13});
}

}  // namespace ember::PAdModule::VideoEvents
