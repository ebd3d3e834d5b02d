#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "services/pubsdk/ad_items.h"

namespace ember::PAdModule {

// Knows which units of each pool are loading, ready or cooling down after a failure, and chooses the next to load:
// those that pay best, a few at a time.
class Loader_ECPM {
public:
    // Fewer than three units are ready or loading, and the pool has others.
    bool NeedCacheNext(AdType pool);
    bool CheckCanLoadAd(AdType pool);
    AdUnits getNextLoadItems(AdType pool);
    // None when nothing is ready.
    AdUnit getNextReadyAd(AdType pool);

    void AddLoading(AdType pool, const AdUnit& unit);
    void loadResult(bool success, AdType pool, const AdUnit& unit);
    // A unit without plays left today is dropped instead.
    void addReady(AdType pool, const AdUnit& unit);
    void RemoveReady(AdType pool, const AdUnit& unit);
    // Forgives the units whose latest failure is five minutes old.
    void ResetFailStatus();

    bool isInLoadings(AdType pool, const AdUnit& unit);
    bool isInFailList(AdType pool, const AdUnit& unit);
    bool isInReadyList(AdType pool, const AdUnit& unit);
    int getLoadFailTimes(const AdDetail& unit) const;
    // In seconds; 0 unless its latest load failed.
    std::int64_t getLastLoadFailTime(const AdUnit& unit) const;

private:
    using Pools = std::map<AdType, AdUnits>;

    const AdUnits& Items(AdType pool);
    bool checkCanLoad(AdType pool, const AdUnit& unit);
    bool checkIsFailTimeLimit(AdType pool, const AdDetail& unit) const;
    static int getBatchSize(AdType pool);

    Pools _items, Readys, Fails, Loadings;
    std::map<AdUnit, std::int64_t> failTimeMap;
    std::map<std::string, int> LoadFailTimesMap;  // failures in a row, by network and unit id
};

}  // namespace ember::PAdModule
