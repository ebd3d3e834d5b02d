/*
 * Feeds the ad module ten thousand altered configurations, then ten thousand altered event
 * messages, and checks what it answers. AdModule plants a configuration in the preferences, starts
 * the module on it and collects the answer to each request for an ad. Mutated supplies the altered
 * text for both tests. The first test builds a new AdModule for each text, while the second keeps
 * one running through all its rounds, so that state left behind by one bad event can show up in a
 * later one.
 */
#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/host/faults.h"
#include "platform/host/screens.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "services/pubsdk/ad_display.h"
#include "services/pubsdk/json_extension.h"
#include "services/pubsdk/load_events.h"
#include "services/pubsdk/push_data_manager.h"
#include "support/damage.h"

namespace ember::PAdModule {
namespace {

constexpr int kMutations = 10'000;

// Half have damaged bytes. The others have one name, figure or field replaced, so that most of them still parse.
std::string Mutated(std::string text, RandomSource& dice) {
    // The text must not be empty, since the position below is taken modulo its size.
    if (dice.Range(0, 2) == 0) return Damaged(std::move(text), dice);
    constexpr const char* kWords[] = {"",        "0",   "-1",   "2",     "2147483647", "-2147483648", "99999999999",
                                      "1e39",    "0.5", "null", "NaN",   "inf",        "[]",          "{}",
                                      "\\u0000", "{0}", "||",   "[null]"};
    constexpr const char* kSeparators = "{}[]\",:|";
    // From a random position it steps back to the nearest separator, then forward to the first
    // character that is none. A position inside reel in "unit":"reel" thus selects the whole word
    // reel.
    const size_t start = text.find_first_not_of(kSeparators, text.find_last_of(kSeparators, dice.Next() % text.size()));
    // Only separators follow the chosen position, as at the closing brackets, so there is no word
    // to replace and the text is doubled instead.
    if (start == text.npos) return text + text;
    return text.replace(start, text.find_first_of(kSeparators, start) - start, kWords[dice.Next() % std::size(kWords)]);
}

// The ad module, started on a configuration. Every ad is watched to its end at once.
class AdModule {
public:
    explicit AdModule(const std::string& config) {
        host::HostScreens().showAd = [](bool, const auto& done) { done(true); };
        host::Faults().adConfig = host::Fault::Fail;
        // The text must be in the preferences before InitSDK runs, and the fault set above keeps a
        // fetched configuration from taking its place.
        Preferences::SetString("ad_config_cache_pre", config);
        PAdsAPI::InitSDK();
        Frames(4);
    }

    void Frames(int count) {
        while (count-- > 0) world.Step(1);
    }

    void Ask(int position) {
        PAdsAPI::ShowAd(position, [this](bool played) { answers.push_back(played); });
    }

    // Declared before the world, so it is destroyed after it, and an answer that arrives while the
    // world is torn down still has a list to go to.
    std::vector<bool> answers;

private:
    // Nothing can be written there, which spares a hundred thousand waits for the disk.
    World world{{.dataFolder = "/dev/null"}};
};

TEST(MutatedAdConfigurations, AreUsedOrRefusedAndEveryShowIsAnsweredOnce) {
    const std::string shipped = LoadAsset("host/ad_config.json").Dump();
    RandomSource dice;
    int played = 0;
    for (int i = 0; i < kMutations; ++i) {
        const std::string config = Mutated(shipped, dice);
        const Log::Capture log;
        AdModule ads(config);
        // Checked in one direction only: text that does not parse must leave no data, while text
        // that parses may still be refused.
        if (!PubSDK::JsonExtension::ParseObject(config).Exists()) {
            ASSERT_FALSE(PushDataManager::Instance().HasData()) << config;
        }
        for (const int position : {1, -1}) ads.Ask(position), ads.Frames(3);
        ASSERT_EQ(ads.answers.size(), 2u) << config;
        ASSERT_TRUE(log.errors.empty()) << log.errors.front() << '\n' << config;
        // Counts the answer to position -1, the last one asked for.
        played += ads.answers.back();
    }
    // Between 1000 and 9000 ads must have played. Outside that range the mutations would be
    // breaking nearly everything or nearly nothing, and the checks above would prove little.
    EXPECT_GT(played, kMutations / 10);
    EXPECT_LT(played, kMutations * 9 / 10);
}

TEST(MutatedAdEvents, PayOnlyForTheUnitOnShowAndLeaveTheModuleWorking) {
    constexpr const char* kMethods[] = {"onPlaySuccess", "onPlayFail",  "onLoadSuccess",
                                        "onLoadFail",    "onStartShow", "onClose"};
    const std::string event =
        R"({"revert":{"channel":"net","unit":"reel","unitType":1,"pool":1},"code":0,"msg":"fine"})";
    const Log::Capture log;
    AdModule ads(R"({"status": 1, "data": [{"pool_type": 1, "ad_detail": ["net|a|k|reel|1|99999|1"]}]})");
    // From here on a show brings no answer of its own, so an answer can only come from the events
    // sent below.
    host::Faults().adShow = host::Fault::Silent;
    RandomSource dice;
    int paid = 0;
    for (int i = 0; i < kMutations; ++i) {
        SendByName(LoadEvents::kEntityName, "onLoadSuccess", event);
        ads.Ask(-1);
        // Drops whatever the request itself was answered with, so that the list holds only what
        // the altered event causes.
        ads.answers.clear();

        const std::string method = kMethods[i % std::size(kMethods)], text = Mutated(event, dice);
        // Sent twice, because a repeated event must not answer the same request again.
        for (int repeat = 0; repeat < 2; ++repeat) SendByName(LoadEvents::kEntityName, method, text);
        ASSERT_LE(ads.answers.size(), 1u) << text;
        if (ads.answers == std::vector{true}) {
            ++paid;
            ASSERT_EQ(method, "onPlaySuccess");
            // The names are sought with their quotes, so a payment requires that channel, unit and
            // pool name all came through the mutation whole.
            for (const char* name : {R"("net")", R"("reel")", R"("pool")"})
                ASSERT_NE(text.find(name), text.npos) << text;
        }
        ads.Frames(5);
    }
    // One round in six sends onPlaySuccess, about 1667 in all, and enough of those must stay
    // intact to pay.
    EXPECT_GT(paid, 100);

    // With the fault lifted, an ordinary request must still be answered once, and with success,
    // after all the bad events.
    host::Faults().adShow = host::Fault::None;
    ads.Frames(600);
    ads.Ask(-1);
    ads.answers.clear();
    ads.Frames(3);
    EXPECT_EQ(ads.answers, std::vector{true});
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

}  // namespace
}  // namespace ember::PAdModule
