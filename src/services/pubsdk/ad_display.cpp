/*
 * Decides whether an ad may be shown, starts it, and brings its result back to the game. ShowAd
 * picks the pool, Decide gives a verdict with or without a unit, and Show hands the unit to the
 * platform. The game's callback then waits in callMap under the unit's key until PlayResultEvent
 * leads to AnswerGame. InitSDK has to come first, because it registers the handler for that event.
 */
#include "services/pubsdk/ad_display.h"

#include <algorithm>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "services/pubsdk/ad_helper.h"
#include "services/pubsdk/data_helper.h"
#include "services/pubsdk/load_events.h"
#include "services/pubsdk/loader_manager.h"
#include "services/pubsdk/log_helper.h"
#include "services/pubsdk/plat.h"
#include "services/pubsdk/push_data_manager.h"

namespace ember::PAdModule {
namespace {

constexpr const char* kStartDateKey = "firstEnterGameTime";
constexpr const char* kVipKey = "__ad_vip__";
constexpr int kBusyMilliseconds = 3000;

// From a generator of its own, so that ads never change how play goes.
int RollPercent() {
    return RandomSource(Time::LocalTicks()).Range(1, 101);
}

}  // namespace

void PAdsAPI::InitSDK() {
    bool& started = Global<PAdsAPI>().isInitalize;
    Log::Debug("Init Ads Module: {}", started ? "True" : "False");
    // The flag is set before the work starts, so a second call returns here and cannot register
    // the result handler twice.
    if (std::exchange(started, true)) return;
    DataHelper::SetString(kStartDateKey, AdHelper::GetDayKey());
    Handler::Instance();
    InternalHelper::Instance().init();
}

AdStatus PAdsAPI::ShowAd(int position, AdCallback callback) {
    Log::Debug("ShowAd: {}", position);
    // Position -1 draws from the video pool, while 0 and above draw from the AD pool, which has
    // further conditions in Decide.
    const AdType pool = position < 0 ? AdType::Video : AdType::AD;
    return InternalHelper::Instance().showAd(position, pool, false, "", std::move(callback));
}

std::int64_t PAdsAPI::FirstInitTime() {
    // A stored text that does not parse as a date counts as the present moment.
    return ParseDate(DataHelper::GetString(kStartDateKey)).value_or(Time::LocalTicks());
}

InternalHelper& InternalHelper::Instance() {
    return Global<InternalHelper>();
}

void InternalHelper::init() {
    // Before the loader adds its own handler, so that the game hears a result before the counters change.
    LoadEvents::Instance().PlayResultEvent.push_back(
        [this](bool success, int, const EventData& data) { AnswerGame(success, data); });
    PlatManager::CurrentPlat().setEventObjName(LoadEvents::kEntityName);
    AdHelper::Instance().LoadADConfig();
    if (DataHelper::FirstTime("__vip__fix__")) SetVIP(PlatManager::CurrentPlat().CheckIsVIP());
}

bool InternalHelper::VIP() {
    return DataHelper::GetInt(kVipKey) == 1;
}

void InternalHelper::SetVIP(bool vip) {
    DataHelper::SetInt(kVipKey, vip ? 1 : 0);
}

// AnswerGame must build the same key as showAd did, or the waiting callback is not found. The type
// is part of it, unlike in the keys of PosMap.
std::string InternalHelper::getAdDetailKey(const AdDetail& unit) {
    return unit.mAdPlat + "_" + NameOf(unit.mAdUnitType) + "_" + unit.mAdUnitID;
}

int InternalHelper::getPos(const std::string& plat, const std::string& unit) const {
    const auto found = PosMap.find(plat + "_" + unit);
    return found == PosMap.end() ? 0 : found->second;
}

// The checks run in order and the first refusal wins. Only the last successful step fills in the
// unit, and showAd goes by the unit, not the status: PLAYING stands both for an ad just started
// and for a refusal while the pool is busy.
InternalHelper::Verdict InternalHelper::Decide(int position, AdType poolType) {
    using enum AdStatus;
    if (!PushDataManager::Instance().HasData()) return {NO_CONFIG, "no_data"};
    if (playStatusMap[poolType]) return {PLAYING, "playing"};

    // The rule may be null. That waives the daily limit here and refuses only the AD pool below,
    // so a video needs no rule.
    const AdCoverParam* rule = PushDataManager::Instance().findConvertParam(position);
    if (rule && AdHelper::GetAdPlayedTimesToDayAtPosition(position) > rule->maxPlayTimeOneDay)
        return {PALY_TIMES_LIMIT, "limit"};
    if (poolType == AdType::AD) {
        // The enumerator VIP brought in by `using enum` hides the member function of that name in
        // this block, hence the qualified call.
        if (InternalHelper::VIP()) return {AdStatus::VIP, "vip"};
        if (!rule) return {NO_ADVANCE, "no_advance"};
        // With a push rate of 30, a roll of 30 goes on and a roll of 31 is skipped.
        if (RollPercent() > rule->mPushRate) return {RATE_SKIP, "no_rate"};
    }

    if (AdUnit unit = LoaderManager::Instance().getReadyAd(poolType)) return {PLAYING, "play", std::move(unit)};
    LogHelper::logI("no ready");
    return {NO_READY, "no_ready"};
}

AdStatus InternalHelper::showAd(int position, AdType poolType, bool bottom, const std::string& bgColor,
                                AdCallback gameCallback) {
    Verdict verdict = Decide(position, poolType);
    // Who will never hear a result: this caller if nothing is shown, else whoever still waits on the same unit.
    AdCallback unanswered = std::move(gameCallback);
    if (verdict.unit) {
        verdict.unit->bottom = bottom;
        verdict.unit->bgColor = bgColor;
        try {
            Show(position, poolType, *verdict.unit);
            // Comes after Show, so that if Show throws, the new callback is still in `unanswered`
            // and is told false below. The swap also takes out an older callback left under the
            // same key, which is told false instead.
            std::swap(unanswered, callMap[getAdDetailKey(*verdict.unit)]);
        } catch (const std::exception& error) {
            Log::Warning("ShowAd Error: {}", error.what());
            verdict = {AdStatus::ERROR, "error"};
        }
    }
    if (unanswered) unanswered(false);

    Log::Debug("ShowAd Result: {}, {}", position, verdict.text);
    const std::string event = getAdName(poolType) + "Request";
    PlatManager::CurrentPlat().SendFacebookLog(event, verdict.text);
    PlatManager::CurrentPlat().SendFirebaseLog(event, verdict.text);
    return verdict.status;
}

void InternalHelper::Show(int position, AdType poolType, const AdDetail& unit) {
    PosMap[unit.mAdPlat + "_" + unit.mAdUnitID] = position;
    PlatManager::CurrentPlat().ShowAd(position, poolType, unit);
    // Reached only when the platform's ShowAd did not throw, so a failed start leaves the pool
    // free.
    playStatusMap[poolType] = true;
    playStartedAt[poolType] = Time::RealNow();
    // The pool is freed by this timer alone; the ad's result does not touch the flag. Each pool
    // has its own flag, so a video does not block the AD pool.
    GHandler::WaitForMillSeconds(kBusyMilliseconds, [this, poolType] { playStatusMap[poolType] = false; });
}

float InternalHelper::PlayingShareLeft(AdType poolType) const {
    const auto playing = playStatusMap.find(poolType);
    if (playing == playStatusMap.end() || !playing->second) return 0;
    // The flag itself ends the moment, on the dispatcher's turn, which may come a frame after the clock says so.
    constexpr float kLastSliver = 0.02f;
    const float elapsed = Time::RealNow() - playStartedAt.at(poolType);
    // After 1.5 seconds this gives 1 - 1500 / 3000 = 0.5. After 3.1 seconds the sum is negative
    // and is held at 0.02 until the flag falls.
    return std::clamp(1 - elapsed * 1000 / kBusyMilliseconds, kLastSliver, 1.0f);
}

void InternalHelper::AnswerGame(bool success, const EventData& data) {
    LogHelper::logI("播放成功: {0}", {data.unit});
    const AdUnit unit = PushDataManager::Instance().findAdDetail(data.poolType, data.channel, data.unit);
    if (!unit) return;
    // Taken out of the map before the call, so a callback runs once and may ask for the same unit
    // again. The entry can hold an empty function when the game passed none.
    const auto waiting = callMap.extract(getAdDetailKey(*unit));
    if (waiting && waiting.mapped()) waiting.mapped()(success);
}

}  // namespace ember::PAdModule
