/*
 * Turns the configuration text into tables of show rules and ad units, and keeps the daily play
 * counts. LoadADConfig asks the platform for the text, UseAnswer falls back to the cached copy or
 * asks again later, and ParseADConfig fills PushDataManager and then starts LoaderManager. The
 * counts lie in the preferences under keys that contain the day, so a new day begins with new keys
 * and nothing has to be reset. A pool's retry and batch limits also go through the preferences,
 * where Loader_ECPM reads them.
 */
#include "services/pubsdk/ad_helper.h"

#include <fmt/format.h>

#include "platform/core/date_time.h"
#include "platform/core/number_format.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "services/pubsdk/data_helper.h"
#include "services/pubsdk/handler.h"
#include "services/pubsdk/json_extension.h"
#include "services/pubsdk/loader_manager.h"
#include "services/pubsdk/log_helper.h"
#include "services/pubsdk/plat.h"
#include "services/pubsdk/push_data_manager.h"

namespace ember::PAdModule {
namespace {

using namespace PubSDK::JsonExtension;

constexpr const char* kCacheKey = "ad_config_cache_pre";
constexpr int kMostRequests = 3;
constexpr int kRetryMilliseconds = 30'000;

// Keeps empty fields, so that the later ones hold their index: "a | |b" gives "a", "" and "b".
// Text without a bar gives one field.
std::vector<std::string> TrimmedFields(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string> fields;
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find('|', start);
        std::string field(text.substr(start, end - start));
        // In a field of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // first erase empties the field.
        field.erase(field.find_last_not_of(kBlanks) + 1).erase(0, field.find_first_not_of(kBlanks));
        fields.push_back(std::move(field));
    }
    return fields;
}

AdUnit Skip(std::string_view reason, LogHelper::Arguments arguments = {}) {
    LogHelper::logI(reason, arguments);
    return nullptr;
}

AdUnit ParseUnit(const Json& entry, size_t index) {
    if (entry.IsNull()) entry.Fail("is null");
    const std::string text = entry.IsString() ? entry.AsString() : entry.Dump();
    const std::string shown = MaskAppKeys(text);
    LogHelper::logI("解析: {0}", {shown});

    const std::vector<std::string> fields = TrimmedFields(text);
    if (text.empty()) return Skip("广告详情为空: {0}", {std::to_string(index)});
    if (fields.size() == 1) return Skip("广告详情格式不正确: {0}", {shown});
    if (fields.size() < 7) return Skip("广告详情格式不正确: {0}, 分割长度小于[7]", {shown});
    if (fields[0].empty()) return Skip("平台名称不能为空字符");

    const std::optional<int> number = ParseInt(fields[4]);
    // Unlike the refusals around it, this leaves ParsePool as well and is caught in ParseADConfig,
    // so the units after it are not read and the loader is not started.
    if (!number) throw DataError("a unit's kind is not an integer");
    const auto kind = static_cast<AdType>(*number);
    if (kind == AdType::Null) return Skip("指定广告类型不正确： {0}", {fields[4]});
    if (!PlatManager::CurrentPlat().HasAdType(fields[0], kind))
        return Skip("没有实现的广告： [{0}, {1}]", {fields[0], NameOf(kind)});

    // "net|app|key|u1|1|5|2.5" becomes a Video unit with 5 plays a day and an eCPM of 2.5. An
    // unreadable limit becomes 0, which the check below refuses.
    const auto unit = std::make_shared<AdDetail>(AdDetail{.mAdPlat = fields[0],
                                                          .mAdUnitECPM = ParseFloat(fields[6]).value_or(0),
                                                          .mAdUnitLimit = ParseInt(fields[5]).value_or(0),
                                                          .mAdUnitType = kind,
                                                          .mAdAppID = fields[1],
                                                          .mAdAppKey = fields[2],
                                                          .mAdUnitID = fields[3]});
    if (AdHelper::isPushItemHasPlayTimeToday(*unit)) return unit;
    return Skip("{0}   ==>已经没有播放的次数了, 不添加到缓存池", {unit->ToString()});
}

void ParsePool(const Json& element) {
    const auto pool = static_cast<AdType>(optInt(element, "pool_type", -1));
    if (pool == AdType::Null) return LogHelper::logI("广告类型下发错误[-1]");
    const Json details = optArray(element, "ad_detail");
    if (!details.Exists()) return LogHelper::logI("广告详情下发为空");

    // Written even if each unit of the list is then refused. A pool without a list has already
    // returned and keeps the numbers stored earlier.
    DataHelper::SetInt(AdHelper::RetryTimesKey(pool), optInt(element, "retryTimes", AdHelper::kDefaultRetryTimes));
    DataHelper::SetInt(AdHelper::BatchSizeKey(pool), optInt(element, "batchSize", AdHelper::kDefaultBatchSize));
    AdUnits units;
    for (size_t i = 0; i < details.Size(); ++i) {
        if (AdUnit unit = ParseUnit(details[i], i)) units.push_back(std::move(unit));
    }
    PushDataManager::Instance().addAdPoolDatas(pool, units, optString(element, "pos_control"));
}

std::string PositionKey(int position) {
    return fmt::format("position_{}_{}", position, AdHelper::GetDayKey());
}

}  // namespace

AdHelper& AdHelper::Instance() {
    return Global<AdHelper>();
}

void AdHelper::LoadADConfig() {
    // The retry in UseAnswer comes through here too, so the limit covers first requests and
    // retries together.
    if (mAdReloadTimes >= kMostRequests) return LogHelper::logI("广告配置重复请求3次， 不再重复请求");
    ++mAdReloadTimes;
    LogHelper::logI("开始加载广告配置");
    PlatManager::CurrentPlat().GetAdConfig([this](const std::string& config) { UseAnswer(config); });
}

void AdHelper::UseAnswer(std::string config) {
    LogHelper::logI("从服务器获取到广告配置数据: {0}", {MaskAppKeys(config)});
    if (config.empty()) {
        config = DataHelper::GetString(kCacheKey);
        LogHelper::logI("缓存中读取到配置:{0}", {MaskAppKeys(config)});
    }
    if (config.empty()) {
        LogHelper::logI("没有获取到广告控制参数， 间隔30秒重新请求");
        GHandler::WaitForMillSeconds(kRetryMilliseconds, [this] { LoadADConfig(); });
        return;
    }

    const Json json = ParseObject(config);
    if (!json.Exists()) return;
    // Saved before the status is looked at, so a configuration whose status is not 1 also replaces
    // the cached one. Text that is no JSON object has already returned and leaves the cache as it
    // was.
    DataHelper::SetString(kCacheKey, config);
    if (optInt(json, "status", 0) == 1) ParseADConfig(json);
}

void AdHelper::ParseADConfig(const Json& retJson) {
    PushDataManager& tables = PushDataManager::Instance();
    for (const Json& element : optArray(retJson, "coverParam").Items()) {
        if (const auto rule = AdCoverParam::Parse(element)) tables.addConvertItem(*rule);
    }
    const std::vector<Json> pools = optArray(retJson, "data").Items();
    if (pools.empty()) return;
    try {
        for (const Json& element : pools) ParsePool(element);
    } catch (const DataError& error) {
        return LogHelper::logE("解析广告配置报错: {0}", {error.what()});
    }
    // Must come before startInit: Loader_ECPM takes its lists from these tables at its first load
    // and picks units from the front, so their order at that moment decides what is loaded first.
    tables.sort();
    LoaderManager::Instance().startInit();
}

std::string AdHelper::RetryTimesKey(AdType pool) {
    return fmt::format("retryTimes_{}", static_cast<int>(pool));
}

std::string AdHelper::BatchSizeKey(AdType pool) {
    return fmt::format("batchSize_{}", static_cast<int>(pool));
}

std::string AdHelper::GetDayKey() {
    return DateText(Time::LocalTicks());
}

// The key holds the unit's own kind but neither its network nor its pool, so entries that agree in
// kind, application id and unit id share one count.
std::string AdHelper::GetUniqueKey(const AdDetail& item) {
    return fmt::format("{}_pushitem_{}_{}_{}", GetDayKey(), NameOf(item.mAdUnitType), item.mAdAppID, item.mAdUnitID);
}

bool AdHelper::isPushItemHasPlayTimeToday(const AdDetail& item) {
    // With a limit of 5, the counts 0 to 4 pass and 5 does not.
    return GetPushItemAlreadyPlayTimesToday(item) < item.mAdUnitLimit;
}

int AdHelper::GetPushItemAlreadyPlayTimesToday(const AdDetail& item) {
    return DataHelper::GetInt(GetUniqueKey(item));
}

void AdHelper::AddPushItemAlreadyPlayTimesToday(const AdDetail& item) {
    DataHelper::CountUp(GetUniqueKey(item));
}

int AdHelper::GetAdPlayedTimesToDayAtPosition(int position) {
    return DataHelper::GetInt(PositionKey(position));
}

void AdHelper::AddAdPlayedTimesToDayAtPosition(int position) {
    DataHelper::CountUp(PositionKey(position));
}

}  // namespace ember::PAdModule
