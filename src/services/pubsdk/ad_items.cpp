/*
 * Names, prints, orders and parses the plain data that the ad module passes around: ad units and
 * the show rules of positions.
 */
#include "services/pubsdk/ad_items.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/json_writer.h"
#include "platform/core/number_format.h"
#include "services/pubsdk/json_extension.h"

namespace ember::PAdModule {

std::string NameOf(AdType type) {
    switch (type) {
        case AdType::Null: return "Null";
        case AdType::AD: return "AD";
        case AdType::Video: return "Video";
        case AdType::Banner: return "Banner";
    }
    // Reached by kinds that the enum does not name, since numbers from the configuration are cast
    // unchecked: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

std::string getAdName(AdType type) {
    if (type == AdType::AD) return "ScreenAd";
    return type == AdType::Video ? "Video" : "unkown";
}

std::string AdDetail::ToString() const {
    return fmt::format("广告平台[{}] 广告类型[{}] 广告ID[{}] 广告单元[{}] 日上限[{}] ECPM[{}] ", mAdPlat,
                       NameOf(mAdUnitType), mAdAppID, mAdUnitID, mAdUnitLimit, mAdUnitECPM);
}

// LoadEvents::parse reads "channel", "unit", "unitType" and "pool" back, so a change to these keys
// must be made there too.
void AdDetail::toJson(JsonWriter& json, AdType poolType) const {
    json.BeginObject().Member("channel", mAdPlat).Member("ecpm", mAdUnitECPM).Member("limit", mAdUnitLimit);
    json.Member("unitType", static_cast<int>(mAdUnitType)).Member("appId", mAdAppID).Member("appKey", mAdAppKey);
    json.Member("unit", mAdUnitID).Member("pool", static_cast<int>(poolType)).EndObject();
}

// Stable, so units of equal eCPM keep their order. No entry may be null.
void SortByECPM(AdUnits& units) {
    std::ranges::stable_sort(units, std::greater(), &AdDetail::mAdUnitECPM);
}

std::optional<AdCoverParam> AdCoverParam::Parse(const Json& json) {
    using namespace PubSDK::JsonExtension;
    // Not read with optInt, because negative numbers are positions too and no default could mark a
    // missing one.
    const auto site = ParseInt(optString(json, "site"));
    if (!site) return std::nullopt;
    return AdCoverParam{*site, optInt(json, "rate", 0), optInt(json, "limit", 0)};
}

std::string AdCoverParam::ToString() const {
    return fmt::format("位置[{}] 概率[{}] 日限定次数[{}] ", position, mPushRate, maxPlayTimeOneDay);
}

}  // namespace ember::PAdModule
