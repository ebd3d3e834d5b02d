/*
 * Holds the parsed configuration: conversion rules by ad position and ad units by pool. Units are
 * appended pool by pool, then sort puts each pool in order, and the find methods search what is
 * there.
 */
#include "services/pubsdk/push_data_manager.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "services/pubsdk/log_helper.h"

namespace ember::PAdModule {

PushDataManager& PushDataManager::Instance() {
    return Global<PushDataManager>();
}

// The pointer leads into the map, so a later rule for the same position shows through it. Null
// means that the position has no rule.
const AdCoverParam* PushDataManager::findConvertParam(int position) const {
    const auto found = mConvertParams.find(position);
    return found == mConvertParams.end() ? nullptr : &found->second;
}

// A second call for a pool adds its units behind the earlier ones but replaces pos. An empty list
// still creates the pool, which HasData counts.
void PushDataManager::addAdPoolDatas(AdType poolType, const AdUnits& items, std::string pos) {
    AdUnits& pool = mAdMap[poolType];
    pool.insert(pool.end(), items.begin(), items.end());
    mPosControl[poolType] = std::move(pos);
}

void PushDataManager::sort() {
    for (auto& [poolType, units] : mAdMap) {
        SortByECPM(units);
        LogHelper::logI("广告池[{0}]的排序为： ", {NameOf(poolType)});
        for (const AdUnit& unit : units) LogHelper::logI("\t{0}", {unit->ToString()});
    }
}

AdUnit PushDataManager::findAdDetail(AdType poolType, const std::string& plat, const std::string& unit) const {
    const auto pool = mAdMap.find(poolType);
    if (pool == mAdMap.end()) return nullptr;
    const auto found = std::ranges::find_if(
        pool->second, [&](const AdUnit& item) { return item->mAdPlat == plat && item->mAdUnitID == unit; });
    return found == pool->second.end() ? nullptr : *found;
}

// The index is the unit's place at this moment; sorting or adding units can make an earlier answer
// stale.
int PushDataManager::findAdDetailIndex(AdType poolType, const AdUnit& item) const {
    const auto pool = mAdMap.find(poolType);
    if (pool == mAdMap.end()) return -1;
    const auto found = std::ranges::find(pool->second, item);
    return found == pool->second.end() ? -1 : static_cast<int>(found - pool->second.begin());
}

}  // namespace ember::PAdModule
