#pragma once

#include <map>
#include <string_view>

#include "services/pubsdk/handler.h"
#include "services/pubsdk/loader_ecpm.h"

namespace ember::PAdModule {

struct EventData;

// Keeps every pool stocked: it sends the loader's batches to the Java half, and acts on what comes back or fails to.
class LoaderManager {
public:
    static LoaderManager& Instance();

    // Once, when the configuration has been parsed.
    void startInit();
    // One attempt. `where` names its cause in the log.
    void startLoad(AdType pool, std::string_view where);
    AdUnit getReadyAd(AdType pool) { return mLoader.getNextReadyAd(pool); }

private:
    struct TimeOut {
        GHandler::Timer timer = 0;
        int attempt = 0;
    };

    void StartFailResets();
    void RetryInAMinute(AdType pool, const char* where);
    void OnTimeOut(AdType pool, const AdUnit& unit, int attempt);
    void OnLoadResult(bool success, const EventData& data);
    void OnPlayResult(bool success, int position, const EventData& data);

    Loader_ECPM mLoader;
    std::map<AdUnit, TimeOut> loadTimeoutTimers;  // of the loads that are still out
    int attempts = 0;
};

}  // namespace ember::PAdModule
