#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "services/pubsdk/ad_items.h"

namespace ember::PAdModule {

struct EventData;

enum class AdStatus { VIP, NO_ADVANCE, RATE_SKIP, NO_CONFIG, NO_READY, ERROR, PLAYING, PALY_TIMES_LIMIT, READY };

// Called once: with true when the ad was played to its end, and at once with false when none is shown.
using AdCallback = std::function<void(bool)>;

// The ad module as the game sees it.
class PAdsAPI {
public:
    // Later calls do nothing.
    static void InitSDK();
    // A negative position is a rewarded video, any other an interstitial.
    static AdStatus ShowAd(int position, AdCallback callback);
    // The midnight before the module's latest start, in ticks.
    static std::int64_t FirstInitTime();

private:
    bool isInitalize = false;
};

// Decides whether and what to show, and answers the game.
class InternalHelper {
public:
    static InternalHelper& Instance();

    void init();
    AdStatus showAd(int position, AdType poolType, bool bottom, const std::string& bgColor, AdCallback gameCallback);
    // Of the unit's latest show; 0 when it was never shown.
    int getPos(const std::string& plat, const std::string& unit) const;

    // While a show of the pool has begun a moment ago, and no other may begin: the share of that moment left, and 0
    // once it is over.
    float PlayingShareLeft(AdType poolType) const;

    // A VIP sees no interstitials.
    static bool VIP();
    static void SetVIP(bool vip);

private:
    struct Verdict {
        AdStatus status;
        const char* text;  // for analytics
        AdUnit unit{};     // none for a refusal
    };

    Verdict Decide(int position, AdType poolType);
    void Show(int position, AdType poolType, const AdDetail& unit);
    void AnswerGame(bool success, const EventData& data);
    static std::string getAdDetailKey(const AdDetail& unit);

    std::map<std::string, AdCallback> callMap;
    std::map<AdType, bool> playStatusMap;   // a show of the pool began a moment ago
    std::map<AdType, float> playStartedAt;  // real seconds
    std::map<std::string, int> PosMap;
};

}  // namespace ember::PAdModule
