/*
 * Keeps the pools stocked by loading batches and reacting to load results, closings and timeouts.
 * startLoad sends a batch and gives each unit a timer of one minute; the answer or the timeout,
 * whichever is handled first, removes the timer's entry and reports to Loader_ECPM, and more is
 * loaded if the stock is short. When nothing can be loaded, another try follows a minute later.
 * Play results go to analytics and into the daily counts.
 */
#include "services/pubsdk/loader_manager.h"

#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "services/pubsdk/ad_helper.h"
#include "services/pubsdk/data_helper.h"
#include "services/pubsdk/load_events.h"
#include "services/pubsdk/log_helper.h"
#include "services/pubsdk/plat.h"
#include "services/pubsdk/push_data_manager.h"
#include "services/pubsdk/video_events.h"

namespace ember::PAdModule {
namespace {

constexpr int kMinute = 60'000;

AdUnit UnitOf(const EventData& data) {
    return PushDataManager::Instance().findAdDetail(data.poolType, data.channel, data.unit);
}

void ReportFirstHit(AdType pool, const AdUnit& unit) {
    const std::string key = getAdName(pool) + "_FirstHit";
    // FirstTime marks the key as it is asked, so nothing may ask about it before this. Pools with
    // the same getAdName share one report.
    if (!DataHelper::FirstTime(key)) return;
    const int index = PushDataManager::Instance().findAdDetailIndex(pool, unit);
    PlatManager::CurrentPlat().SendFirebaseLog(key, std::to_string(index));
}

}  // namespace

LoaderManager& LoaderManager::Instance() {
    return Global<LoaderManager>();
}

// To be called once: a second call would add the handlers again, and each play would then be
// counted twice.
void LoaderManager::startInit() {
    StartFailResets();
    LoadEvents& events = LoadEvents::Instance();
    events.LoadResultEvent.push_back(std::bind_front(&LoaderManager::OnLoadResult, this));
    events.PlayResultEvent.push_back(std::bind_front(&LoaderManager::OnPlayResult, this));
    events.CloseEvent.push_back([this](int, const EventData& data) {
        if (mLoader.NeedCacheNext(data.poolType)) startLoad(data.poolType, "close >> needcache");
    });
    for (const AdType pool : {AdType::AD, AdType::Video, AdType::Banner}) startLoad(pool, "start");
}

void LoaderManager::StartFailResets() {
    GHandler::WaitForMillSeconds(kMinute, [this] {
        Log::Debug("重置广告失败状态");
        mLoader.ResetFailStatus();
        // A timer fires once, so the next one is started here.
        StartFailResets();
    });
}

// The pointer is kept for a minute, so it must name text that lives that long, such as a literal.
void LoaderManager::RetryInAMinute(AdType pool, const char* where) {
    GHandler::WaitForMillSeconds(kMinute, [=, this] { startLoad(pool, where); });
}

void LoaderManager::startLoad(AdType pool, std::string_view where) {
    Log::Debug("开始加载广告池: {}[{}]", NameOf(pool), where);
    if (!mLoader.NeedCacheNext(pool))
        return LogHelper::logI("当前不需要再缓存广告， 本次请求终止[{0}]", {NameOf(pool)});
    const AdUnits batch = mLoader.getNextLoadItems(pool);
    if (batch.empty()) {
        LogHelper::logI("当前没有可以缓存的广告版位， 本次请求终止[{0}]， 等1分钟之后进行重新尝试", {NameOf(pool)});
        return RetryInAMinute(pool, "start >> wait");
    }

    PlatManager::CurrentPlat().LoadAd(pool, batch);
    const int attempt = ++attempts;
    for (const AdUnit& unit : batch) {
        mLoader.AddLoading(pool, unit);
        const auto timer = GHandler::WaitForMillSeconds(kMinute, [=, this] { OnTimeOut(pool, unit, attempt); });
        loadTimeoutTimers[unit] = {timer, attempt};
    }
}

void LoaderManager::OnTimeOut(AdType pool, const AdUnit& unit, int attempt) {
    // The answer may have come while this waited in the dispatcher's queue.
    const auto pending = loadTimeoutTimers.find(unit);
    // A different number means that the unit has been loaded anew since: a queued timeout of
    // attempt 4 must not end attempt 5.
    if (pending == loadTimeoutTimers.end() || pending->second.attempt != attempt) return;
    loadTimeoutTimers.erase(pending);
    // Counts as a failed load, so the unit cools down and the next batch passes over it. An answer
    // that still comes later goes through OnLoadResult as usual.
    mLoader.loadResult(false, pool, unit);
    startLoad(pool, "start >> timeout");
}

void LoaderManager::OnLoadResult(bool success, const EventData& data) {
    const AdType pool = data.poolType;
    if (const AdUnit unit = UnitOf(data)) {
        if (success) {
            mLoader.addReady(pool, unit);
            ReportFirstHit(pool, unit);
        }
        // The entry goes even when Stop comes too late, and OnTimeOut then finds nothing to do.
        if (const auto pending = loadTimeoutTimers.extract(unit)) GHandler::Stop(pending.mapped().timer);
        mLoader.loadResult(success, pool, unit);
    }

    // Asked only after loadResult, because between addReady and loadResult a unit can be both
    // ready and loading and would count twice.
    if (!mLoader.NeedCacheNext(pool)) return;
    if (mLoader.CheckCanLoadAd(pool)) return startLoad(pool, "loadCB >> canLoadAd");
    LogHelper::logI("当前没有可以加载的广告， 等1分钟之后进行重新尝试");
    RetryInAMinute(pool, "loadCB >> wait");
}

void LoaderManager::OnPlayResult(bool success, int position, const EventData& data) {
    const AdUnit unit = UnitOf(data);
    // A success for a unit that the tables do not know is reported as a failure and not counted.
    const bool played = unit && success;
    const std::string event = getAdName(data.poolType) + (played ? "PlaySuccess" : "PlayFail");
    PlatGP& bridge = PlatManager::CurrentPlat();
    bridge.SendFirebaseLog(event, data.channel);
    bridge.SendFirebaseLog(event + "_" + data.channel, "");
    bridge.SendFacebookLog(event, data.channel);

    if (played) {
        VideoEvents::checkIsVideoLiker(data.channel, data.poolType);
        AdHelper::AddAdPlayedTimesToDayAtPosition(position);
        AdHelper::AddPushItemAlreadyPlayTimesToday(*unit);
    }
    // A ready unit serves one show, whether it played or failed; a banner stays in stock.
    if (unit && data.poolType != AdType::Banner) mLoader.RemoveReady(data.poolType, unit);
}

}  // namespace ember::PAdModule
