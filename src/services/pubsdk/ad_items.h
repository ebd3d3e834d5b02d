#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ember {
class Json;
class JsonWriter;
}  // namespace ember

namespace ember::PAdModule {

// Both a pool and the kind of a unit. A configuration may bring other numbers.
enum class AdType { Null = -1, AD = 0, Video = 1, Banner = 2 };

// "AD", "Video"... or the number.
std::string NameOf(AdType type);
// The pool's name in analytics events.
std::string getAdName(AdType type);

// One ad unit of one pool. It is a single object for the whole run, and is compared by identity.
struct AdDetail {
    std::string ToString() const;
    // What the Java half sends back with every event, to name the unit and its pool.
    void toJson(JsonWriter& json, AdType poolType) const;

    std::string mAdPlat;  // the network
    float mAdUnitECPM = 0;
    int mAdUnitLimit = 0;  // plays a day
    AdType mAdUnitType = AdType::AD;
    std::string mAdAppID;
    std::string mAdAppKey;
    std::string mAdUnitID;
    // Display hints, set by a show.
    bool bottom = false;
    std::optional<std::string> bgColor;
};
using AdUnit = std::shared_ptr<AdDetail>;
using AdUnits = std::vector<AdUnit>;

// Highest first.
void SortByECPM(AdUnits& units);

// The show rule of one ad position.
struct AdCoverParam {
    static std::optional<AdCoverParam> Parse(const Json& json);
    std::string ToString() const;

    int position = 0;
    int mPushRate = 0;          // percent; for interstitials only
    int maxPlayTimeOneDay = 0;  // compared before the play is counted, so one more than this gets through
};

}  // namespace ember::PAdModule
