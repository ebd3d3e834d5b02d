#pragma once

#include <string>

#include "services/pubsdk/ad_items.h"

namespace ember::PAdModule {

// Fetches and parses the ad configuration, and counts each day's plays.
//
// The configuration is one JSON object:
//   "status"      it is used only when this is 1
//   "coverParam"  show rules: {"site": position, "rate": percent, "limit": plays a day}
//   "data"        pools: {"pool_type", "retryTimes", "batchSize", "pos_control", "ad_detail": [units]}, where a unit
//                 is the text "network|application id|application key|unit id|kind|plays a day|eCPM"
class AdHelper {
public:
    static AdHelper& Instance();

    // Without an answer it uses the last good one; without that either, it asks twice more.
    void LoadADConfig();
    // Fills the tables and starts the loader. A bad entry is skipped; only an unreadable unit kind ends the parse.
    static void ParseADConfig(const Json& retJson);

    static std::string GetDayKey();
    static std::string GetUniqueKey(const AdDetail& item);
    static bool isPushItemHasPlayTimeToday(const AdDetail& item);
    static int GetPushItemAlreadyPlayTimesToday(const AdDetail& item);
    static void AddPushItemAlreadyPlayTimesToday(const AdDetail& item);
    static int GetAdPlayedTimesToDayAtPosition(int position);
    static void AddAdPlayedTimesToDayAtPosition(int position);

    // The preferences keys of a pool's failed-load limit and of its loads per batch.
    static std::string RetryTimesKey(AdType pool);
    static std::string BatchSizeKey(AdType pool);
    static constexpr int kDefaultRetryTimes = 3;
    static constexpr int kDefaultBatchSize = 3;

private:
    void UseAnswer(std::string config);

    int mAdReloadTimes = 0;
};

}  // namespace ember::PAdModule
