/*
 * Keeps lists of the loading, ready and failed units of a pool and picks the next batch from the
 * units in none of them. getNextLoadItems only chooses: the caller reports the start with
 * AddLoading and the end with loadResult, and a success with addReady as well. A failure starts a
 * cool-down of 30 seconds, raises a count that bars the unit at its limit, and notes the time by
 * which ResetFailStatus later forgives it.
 */
#include "services/pubsdk/loader_ecpm.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/scene/time.h"
#include "services/pubsdk/ad_helper.h"
#include "services/pubsdk/data_helper.h"
#include "services/pubsdk/handler.h"
#include "services/pubsdk/log_helper.h"
#include "services/pubsdk/push_data_manager.h"

namespace ember::PAdModule {
namespace {

constexpr size_t kWantedInStock = 3;
constexpr int kCoolDownMilliseconds = 30'000;
constexpr int kForgivenAfterSeconds = 300;

bool Holds(const AdUnits& units, const AdUnit& unit) {
    return std::ranges::find(units, unit) != units.end();
}

void AddOnce(AdUnits& units, const AdUnit& unit) {
    if (!Holds(units, unit)) units.push_back(unit);
}

// Neither pool nor kind is part of the key, so pools that list the same unit share its failure
// count, and a success in one clears it for the others.
std::string FailKey(const AdDetail& unit) {
    return unit.mAdPlat + "_" + unit.mAdUnitID;
}

std::int64_t NowInSeconds() {
    return Time::LocalTicks() / Time::kTicksPerSecond;
}

}  // namespace

const AdUnits& Loader_ECPM::Items(AdType pool) {
    static const AdUnits none;
    // Asks the tables again while it is empty and then keeps its own lists, so the tables must be
    // filled and sorted before the first call.
    if (_items.empty()) _items = PushDataManager::Instance().copyAds();
    const auto found = _items.find(pool);
    return found == _items.end() ? none : found->second;
}

bool Loader_ECPM::NeedCacheNext(AdType pool) {
    // In a pool of ten, two units ready or loading ask for more and three do not; in a pool of
    // two, two are enough. An unknown pool has size 0 and asks for nothing.
    return Readys[pool].size() + Loadings[pool].size() < std::min(kWantedInStock, Items(pool).size());
}

bool Loader_ECPM::CheckCanLoadAd(AdType pool) {
    return std::ranges::any_of(Items(pool), [&](const AdUnit& unit) { return checkCanLoad(pool, unit); });
}

bool Loader_ECPM::checkCanLoad(AdType pool, const AdUnit& unit) {
    if (pool != AdType::Banner && !AdHelper::isPushItemHasPlayTimeToday(*unit)) return false;
    if (isInFailList(pool, unit) || isInLoadings(pool, unit) || isInReadyList(pool, unit)) return false;
    return checkIsFailTimeLimit(pool, *unit);
}

bool Loader_ECPM::checkIsFailTimeLimit(AdType pool, const AdDetail& unit) const {
    const int usual = DataHelper::GetInt(AdHelper::RetryTimesKey(pool), AdHelper::kDefaultRetryTimes);
    // True while the unit is below its limit: with a limit of 3 it is tried again after two
    // failures in a row, but not after three.
    return getLoadFailTimes(unit) < (unit.mAdPlat == "huaweiad" ? 2 : usual);
}

int Loader_ECPM::getBatchSize(AdType pool) {
    return DataHelper::GetInt(AdHelper::BatchSizeKey(pool), AdHelper::kDefaultBatchSize);
}

AdUnits Loader_ECPM::getNextLoadItems(AdType pool) {
    AdUnits batch;
    for (const AdUnit& unit : Items(pool)) {
        if (!checkCanLoad(pool, unit)) continue;
        batch.push_back(unit);
        // Tested after the add, so a batch size of 0 still gives one unit. The batch is not cut to
        // the gap in the stock: two ready units and a batch of three can make five.
        if (std::ssize(batch) >= getBatchSize(pool)) break;
    }
    if (batch.empty())
        LogHelper::logI("{0} 广告池暂时没有可以缓存的广告", {NameOf(pool)});
    else
        LogHelper::logI("{0} 存在可请求广告 {1}", {NameOf(pool), batch.front()->mAdUnitID});
    return batch;
}

AdUnit Loader_ECPM::getNextReadyAd(AdType pool) {
    return Readys[pool].empty() ? nullptr : Readys[pool].front();
}

void Loader_ECPM::AddLoading(AdType pool, const AdUnit& unit) {
    AddOnce(Loadings[pool], unit);
}

// The unit must not be a reference into these lists or maps, since the erasures would change it
// before its last use.
void Loader_ECPM::loadResult(bool success, AdType pool, const AdUnit& unit) {
    failTimeMap.erase(unit);
    std::erase(Loadings[pool], unit);
    if (success) {
        LoadFailTimesMap.erase(FailKey(*unit));
        std::erase(Fails[pool], unit);
        return;
    }
    ++LoadFailTimesMap[FailKey(*unit)];
    failTimeMap[unit] = NowInSeconds();
    AddOnce(Fails[pool], unit);
    GHandler::WaitForMillSeconds(kCoolDownMilliseconds, [this, pool, unit] { std::erase(Fails[pool], unit); });
}

void Loader_ECPM::addReady(AdType pool, const AdUnit& unit) {
    Log::Debug("addReady {}, {}", NameOf(pool), unit->ToString());
    if (!AdHelper::isPushItemHasPlayTimeToday(*unit)) return;
    AddOnce(Readys[pool], unit);
    // Keeps the unit that pays best in front, where getNextReadyAd takes it.
    SortByECPM(Readys[pool]);
}

void Loader_ECPM::RemoveReady(AdType pool, const AdUnit& unit) {
    std::erase(Readys[pool], unit);
}

void Loader_ECPM::ResetFailStatus() {
    // A failure at second 1000 is forgiven from second 1300 on. The noted times name no pool, so
    // the cool-down lists of all pools are searched.
    std::erase_if(failTimeMap, [this](const auto& failure) {
        const AdUnit& unit = failure.first;
        if (NowInSeconds() - failure.second < kForgivenAfterSeconds) return false;
        const bool counted = LoadFailTimesMap.erase(FailKey(*unit)) > 0;
        bool cooling = false;
        for (auto& [pool, units] : Fails) cooling |= std::erase(units, unit) > 0;
        Log::Debug("可重新加载: {}, {}/{}", FailKey(*unit), counted ? "True" : "False", cooling ? "True" : "False");
        return true;
    });
}

bool Loader_ECPM::isInLoadings(AdType pool, const AdUnit& unit) {
    return Holds(Loadings[pool], unit);
}

bool Loader_ECPM::isInFailList(AdType pool, const AdUnit& unit) {
    return Holds(Fails[pool], unit);
}

bool Loader_ECPM::isInReadyList(AdType pool, const AdUnit& unit) {
    return Holds(Readys[pool], unit);
}

int Loader_ECPM::getLoadFailTimes(const AdDetail& unit) const {
    const auto found = LoadFailTimesMap.find(FailKey(unit));
    return found == LoadFailTimesMap.end() ? 0 : found->second;
}

std::int64_t Loader_ECPM::getLastLoadFailTime(const AdUnit& unit) const {
    const auto found = failTimeMap.find(unit);
    return found == failTimeMap.end() ? 0 : found->second;
}

}  // namespace ember::PAdModule
