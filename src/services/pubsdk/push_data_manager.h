#pragma once

#include <map>
#include <string>

#include "services/pubsdk/ad_items.h"

namespace ember::PAdModule {

// The parsed ad configuration.
class PushDataManager {
public:
    static PushDataManager& Instance();

    // A later rule for a position replaces the earlier.
    void addConvertItem(const AdCoverParam& convert) { mConvertParams[convert.position] = convert; }
    const AdCoverParam* findConvertParam(int position) const;

    void addAdPoolDatas(AdType poolType, const AdUnits& items, std::string pos);
    void sort();
    AdUnit findAdDetail(AdType poolType, const std::string& plat, const std::string& unit) const;
    // -1 when the pool does not hold it.
    int findAdDetailIndex(AdType poolType, const AdUnit& item) const;
    // Even a pool without units counts.
    bool HasData() const { return !mAdMap.empty(); }
    std::map<AdType, AdUnits> copyAds() const { return mAdMap; }

private:
    std::map<int, AdCoverParam> mConvertParams;
    std::map<AdType, AdUnits> mAdMap;
    std::map<AdType, std::string> mPosControl;  // kept, though no decision reads it
};

}  // namespace ember::PAdModule
