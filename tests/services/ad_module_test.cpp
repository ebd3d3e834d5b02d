/*
 * Runs the ad module from start-up to the game's answer, with the ad screen replaced by one that
 * ends at once. A test plants a configuration in the preference cache, starts the module and lets
 * world time pass so that loads are asked for and answered. What happened is then read back in two
 * ways: from the answers and status of ShowAd, and from the journal file, which notes loads, shows
 * and refusals in order. Faults() is shared state that steers how the configuration, loads and
 * shows turn out, so it has to be set before the step it should affect. The last test covers the
 * receivers that carry such answers by name.
 */
#include <sstream>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/host/faults.h"
#include "platform/host/journal.h"
#include "platform/host/screens.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "services/pubsdk/ad_display.h"
#include "services/pubsdk/handler.h"
#include "services/pubsdk/load_events.h"
#include "services/pubsdk/log_helper.h"
#include "services/pubsdk/receivers.h"
#include "support/world_test.h"

namespace ember::PAdModule {
namespace {

using host::Fault;
using host::Faults;
using Texts = std::vector<std::string>;

constexpr const char* kCache = "ad_config_cache_pre";

// The ad module over the local Java half, without the game. Every ad is watched to its end at once.
class AdModuleTest : public WorldTest {
protected:
    AdModuleTest() {
        host::HostScreens().showAd = [](bool, const auto& done) { done(true); };
    }

    // Through the cache, since the Java half has only the shipped configuration.
    void StartWith(const std::string& config) {
        // Both the fault and the cache must be in place before InitSDK: were the fetch to succeed,
        // the shipped configuration would be used in place of this one.
        Faults().adConfig = Fault::Fail;
        Preferences::SetString(kCache, config);
        PAdsAPI::InitSDK();
        world.Run(0.2f);
    }

    // The arguments are spliced in as raw JSON. Units are quoted strings parted by commas, and
    // "more" must end in its own comma because "ad_detail" follows it directly.
    void StartWithVideos(const std::string& units, const std::string& more = "", const std::string& rules = "") {
        StartWith(R"({"status": 1, "coverParam": [)" + rules + R"(], "data": [{"pool_type": 1, )" + more +
                  R"("ad_detail": [)" + units + "]}]}");
    }

    // The last field of each journal line with that channel and event.
    static Texts Journal(const std::string& channel, const std::string& event) {
        // A journal that was never written reads as empty text and so gives no entries, which lets
        // a test expect none.
        std::istringstream lines(ReadFile(DataPath(host::kJournalFile)).value_or(""));
        Texts found;
        for (std::string line; std::getline(lines, line);) {
            // The tabs on both sides make channel and event match as whole fields, so "show" is
            // not found inside a longer event name.
            if (line.find("\t" + channel + "\t" + event + "\t") != line.npos)
                found.push_back(line.substr(line.rfind('\t') + 1));
        }
        return found;
    }

    // Returns every answer that the game got.
    std::vector<bool> Show(int position) {
        // Shared with the callback, because an answer may come after this function has returned.
        // An empty result means that none came within the 3.2 seconds.
        const auto answers = std::make_shared<std::vector<bool>>();
        status = PAdsAPI::ShowAd(position, [answers](bool played) { answers->push_back(played); });
        world.Run(3.2f);
        return *answers;
    }

    // One element each, so comparing with them also checks that exactly one answer came.
    const std::vector<bool> kPlayed{true}, kRefused{false};
    AdStatus status{};
};

TEST_F(AdModuleTest, LoadsTheBestPayingUnitsFirstAndPlaysThemUpToTheirLimits) {
    // The sixth field limits the plays and the seventh is the price that ranks the unit. "spent"
    // has the highest price but a limit of 0, so it is not even loaded, and a price of NaN ranks
    // last.
    StartWithVideos(R"j("n|a|k|cheap|1|1|NaN", "n|a|k|best|1|2|9", "n|a|k|spent|1|0|99", "n|a|k|good|1|1|3.5")j",
                    R"("batchSize": 1, )");
    EXPECT_EQ(Journal("ads", "load"), (Texts{"best", "good", "cheap"}));

    // The limits add up to four plays: two of "best", one of "good" and one of "cheap". The fifth
    // request finds nothing left.
    for (int play = 0; play < 4; ++play) EXPECT_EQ(Show(-5), kPlayed);
    EXPECT_EQ(Journal("ads", "show"), (Texts{"best", "best", "good", "cheap"}));
    EXPECT_EQ(Show(-5), kRefused);
    EXPECT_EQ(status, AdStatus::NO_READY);
    EXPECT_EQ(Journal("firebase", "Video_FirstHit"), Texts{"0"});
    EXPECT_EQ(Journal("facebook", "VideoLike").size(), 1u);

    // A step of 24 hours lands on the next day at whatever hour the test began, and the plays are
    // counted afresh.
    world.Step(24 * 3600);
    world.Run(1);
    EXPECT_EQ(Show(-5), kPlayed) << "on the next day";
}

TEST_F(AdModuleTest, APositionsLimitLetsOneMoreThroughAndAFailedPlayDoesNotCount) {
    // The limit of 2 lets three plays through, and the failed one before them uses up none. The
    // two malformed rules must not spoil the sound one, and position -4, which has no rule, still
    // plays afterwards.
    StartWithVideos(R"("n|a|k|u|1|50|1")", "", R"({"site": "-5", "limit": 2}, {"site": "x"}, 7)");
    Faults().adShow = Fault::Fail;
    EXPECT_EQ(Show(-5), kRefused);
    Faults().adShow = Fault::None;
    for (int play = 0; play < 3; ++play) EXPECT_EQ(Show(-5), kPlayed);
    EXPECT_EQ(Show(-5), kRefused);
    EXPECT_EQ(status, AdStatus::PALY_TIMES_LIMIT);
    EXPECT_EQ(Show(-4), kPlayed);
}

TEST_F(AdModuleTest, AnInterstitialNeedsARuleItsRollAndNoVip) {
    // A rate of 100 makes the roll certain for site 1. Site 2 has a rule without a rate, and site
    // 3 has no rule.
    StartWith(R"({"status": 1, "coverParam": [{"site": 1, "rate": 100, "limit": 9}, {"site": 2, "limit": 9}],
                  "data": [{"pool_type": 0, "ad_detail": ["n|a|k|u|0|50|1"]}]})");
    EXPECT_EQ(Show(1), kPlayed);
    EXPECT_EQ(Show(2), kRefused);
    EXPECT_EQ(Show(3), kRefused);
    // No world time passes between this call and the next request, so this ad still counts as
    // playing and the next one is refused. It also shows that a caller may pass no callback.
    PAdsAPI::ShowAd(1, nullptr);
    EXPECT_EQ(Show(1), kRefused);
    InternalHelper::SetVIP(true);
    EXPECT_EQ(Show(1), kRefused);
    EXPECT_EQ(Journal("firebase", "ScreenAdRequest"),
              (Texts{"play", "no_rate", "no_advance", "play", "playing", "vip"}));
}

TEST_F(AdModuleTest, AFailingUnitIsRetriedThenBlockedThenForgiven) {
    Faults().adLoad = {{"u", Fault::Fail}, {"h", Fault::Fail}};
    StartWithVideos(R"("n|a|k|u|1|5|2", "huaweiad|a|k|h|1|5|1")");
    // The journal notes attempts, failed ones included, so this counts how often a unit was asked
    // for.
    const auto loads = [&](const char* unit) { return std::ranges::count(Journal("ads", "load"), unit); };
    world.Run(290);
    EXPECT_EQ(loads("u"), 3);
    EXPECT_EQ(loads("h"), 2);
    EXPECT_EQ(Show(-1), kRefused);

    Faults().adLoad.clear();
    // About 570 seconds after the start the block on "u" has ended: one more load, now without a
    // fault, makes it playable again.
    world.Run(280);
    EXPECT_EQ(loads("u"), 4);
    EXPECT_EQ(Show(-1), kPlayed);
}

TEST_F(AdModuleTest, ALoadThatNeverAnswersTimesOut) {
    Faults().adLoad = {{"mute", Fault::Silent}, {"garbled", Fault::Garbage}};
    // With a batch of 2, the two dearer units hold both places without a sound answer, and "sound"
    // has to wait until they time out.
    StartWithVideos(R"("n|a|k|mute|1|5|9", "n|a|k|garbled|1|5|8", "n|a|k|sound|1|5|1")", R"("batchSize": 2, )");
    world.Run(59);
    // The request itself moves the clock: it is refused at 59.2 seconds and ends at 62.4, by which
    // time the time-out has passed and "sound" has loaded for the next request.
    EXPECT_EQ(Show(-1), kRefused);
    EXPECT_EQ(Show(-1), kPlayed);
    EXPECT_EQ(Journal("ads", "show"), Texts{"sound"});
}

TEST_F(AdModuleTest, ATimeOutThatIsAlreadyQueuedDoesNotFailAnAnsweredUnit) {
    Faults().adLoad = {{"u", Fault::Silent}};
    StartWithVideos(R"("n|a|k|u|1|5|9")");
    world.Run(59.5f);
    // A busy dispatcher keeps the time-out waiting for a second.
    for (int i = 0; i < 90; ++i) Handler::Instance().ExecuteOnMainThread([] {});
    // The clock now stands at 60.3 seconds, past the time-out, but the queue runs one action a
    // frame and the 90 empty ones are still ahead of it.
    world.Run(0.6f);
    // Sent straight to the receiving entity, so the answer arrives before the queued time-out gets
    // its turn.
    SendByName(LoadEvents::kEntityName, "onLoadSuccess", R"({"revert": {"channel": "n", "unit": "u", "pool": 1}})");
    world.Run(2);

    Faults().adLoad.clear();
    EXPECT_EQ(Show(-1), kPlayed);
    EXPECT_EQ(Show(-1), kPlayed) << "a failed unit would still be cooling down";
}

TEST_F(AdModuleTest, AShowWithoutASoundAnswerIsRefusedOnceWhenItIsReplaced) {
    StartWithVideos(R"("n|a|k|u|1|5|9")");
    Faults().adShow = Fault::Garbage;
    std::vector<bool> first;
    PAdsAPI::ShowAd(-1, [&](bool played) { first.push_back(played); });
    world.Run(5);
    EXPECT_TRUE(first.empty());

    Faults().adShow = Fault::None;
    EXPECT_EQ(Show(-2), kPlayed);
    // The replaced request is told of its refusal once, by the later ShowAd, and does not share in
    // the later one's success.
    EXPECT_EQ(first, kRefused);
}

TEST_F(AdModuleTest, BadEntriesAreSkippedAndPoolsAddUp) {
    // A status given as a string is accepted, blanks around fields are trimmed and a surplus field
    // is ignored. Entries that are too short, lack a channel name or have a kind of -1 or 2 are
    // dropped one by one. The two usable pools merge into one order by price: 3, then 2, then
    // "inf", which ranks last.
    StartWith(R"({"status": "1", "data": [7, {"pool_type": 1}, {"pool_type": 1, "ad_detail":
        ["", "bare", "n|a|k|short|1|5", " |a|k|nameless|1|5|1", "n|a|k|null|-1|5|1", "n|a|k|banner|2|5|1", 12,
         " n | a | k | second | 1 | 5 | 2 |more"]}, {"pool_type": 1, "ad_detail": ["n|a|k|first|1|5|inf", "n|a|k|top|1|5|3"]}]})");
    EXPECT_EQ(Journal("ads", "load"), (Texts{"top", "second", "first"}));
}

TEST_F(AdModuleTest, AnUnreadableUnitKindEndsTheParse) {
    Log::Capture log;
    // The "x" stands where the kind belongs. It costs the sound unit of the earlier pool too, yet
    // the status is NO_READY, not NO_CONFIG, and no error is logged.
    StartWith(R"({"status": 1, "data": [{"pool_type": 1, "ad_detail": ["n|a|k|u|1|5|1"]},
                                        {"pool_type": 0, "ad_detail": ["n|a|k|v|x|5|1"]}]})");
    EXPECT_EQ(Show(-1), kRefused);
    EXPECT_EQ(status, AdStatus::NO_READY);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AdModuleTest, GarbageNeverReplacesTheCachedConfiguration) {
    Preferences::SetString(kCache, "{}");
    Faults().adConfig = Fault::Garbage;
    // StartWith is not used here, as it would replace the garbage answer with a failing one.
    PAdsAPI::InitSDK();
    world.Run(1);
    EXPECT_EQ(Preferences::GetString(kCache), "{}");
    EXPECT_EQ(Show(-1), kRefused);
    EXPECT_EQ(status, AdStatus::NO_CONFIG);
}

TEST_F(AdModuleTest, AsksForTheConfigurationAThirdTime) {
    StartWith("");
    world.Run(45);
    Faults().adConfig = Fault::None;
    // The third request falls between 45.2 and 61.2 seconds, after the fault is lifted. Its answer
    // is used at once and also fills the cache.
    world.Run(16);
    EXPECT_EQ(Show(-1), kPlayed);
    EXPECT_FALSE(Preferences::GetString(kCache).empty());
}

TEST_F(AdModuleTest, ButNotAFourth) {
    StartWith("");
    // By 75.2 seconds all three requests have failed, so a working service no longer helps.
    world.Run(75);
    Faults().adConfig = Fault::None;
    world.Run(60);
    EXPECT_EQ(Show(-1), kRefused);
}

TEST_F(AdModuleTest, TheLogNeverShowsAnApplicationKey) {
    Global<LogHelper>().openLog = true;
    Log::Capture log;
    StartWithVideos(R"("n|app|s3cret|unit|1|5|1", "n|app|s3cret|short")");
    // Proves that the unit was logged with its key masked; without this the loop below would also
    // pass on an empty log.
    EXPECT_TRUE(std::ranges::any_of(log.others, [](auto& line) { return line.find("|***|unit") != line.npos; }));
    for (const std::string& line : log.others) EXPECT_EQ(line.find("s3cret"), line.npos) << line;
}

TEST_F(AdModuleTest, TheJournalStaysBounded) {
    // At least 100 bytes an entry makes over 400,000 in all. Reading both files with value() also
    // demands that the journal was rolled over into ".old".
    for (int i = 0; i < 4000; ++i) host::WriteJournal("channel", "event", std::string(100, 'x') + "\n");
    for (const char* ending : {"", ".old"})
        EXPECT_LE(ReadFile(DataPath(host::kJournalFile) + ending).value().size(), host::kJournalBytes);
}

using ReceiverTest = WorldTest;

TEST_F(ReceiverTest, TwoOfOneMomentGetTheirOwnAnswersOnce) {
    Texts first, second;
    // Both receivers are made from the same "T" in the same frame, so the names they get must
    // still differ. The first kind takes one answer and its entity is gone after the next step;
    // the second kind keeps listening.
    const std::string a = StringCallback::createCallback("T", [&](auto& text) { first.push_back(text); }).Name();
    const std::string b =
        StringCallback::createDontDestoryCallback("T", [&](auto& text) { second.push_back(text); }).Name();
    for (const char* text : {"1", "2"}) {
        SendByName(a, "OnResult", text);
        SendByName(b, "OnResult", text);
    }
    world.Step();
    EXPECT_EQ(first, Texts{"1"});
    EXPECT_EQ(second, (Texts{"1", "2"}));
    EXPECT_FALSE(FindEntity(a));
}

}  // namespace
}  // namespace ember::PAdModule
