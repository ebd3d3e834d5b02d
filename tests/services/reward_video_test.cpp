/*
 * Checks what a video offer gives to a player who watches it, one who skips it and one who has
 * bought off the ads. Each parameterised test brings up one offer in a level, has ExpectOffer
 * check its looks where it is marked, and goes through TapForVideo. The reward is then compared
 * with Earns. Two further tests cover the pauses between ads: the short one after a video, shown
 * on the button, and the long one between interstitials.
 */
#include "enemies/surroundings.h"
#include "items/treasure_box.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ad_mob.h"
#include "support/services_test.h"

namespace ember {
namespace {

// NameOfViewer uses these values as indexes, so a new one needs its name at the same place there.
enum class Viewer { Watches, Skips, PaidForNoAds };

class RewardVideoTest : public ServicesTest, public testing::WithParamInterface<Viewer> {
protected:
    void BeginAsViewer() {
        Begin(3);
        MakeHeroMighty();
        // Set on the running record after Begin, so the offers made afterwards see it.
        Record().bNoAds = GetParam() == Viewer::PaidForNoAds;
    }

    void TapForVideo(const std::string& button) {
        driver.TapWhenReady(button, 10);
        driver.Wait(0.3f);
        // Whoever paid sees no ad screen. A failed ASSERT leaves only this helper, and the test
        // that called it goes on.
        ASSERT_EQ(driver.IsVisible("AdScreen/Backdrop"), GetParam() != Viewer::PaidForNoAds);
        if (GetParam() == Viewer::Skips) driver.Tap("Skip");
        // Long enough for a watched video to end by itself. The others wait as long, so a reward
        // wrongly given late is noticed too.
        driver.Wait(4);
    }

    // Having bought off the ads counts like watching: only the skipper goes without.
    static bool Earns() { return GetParam() != Viewer::Skips; }

    // Once the ads are bought off, an offer that is given at once shows no film mark and does not speak of a video.
    void ExpectOffer(const std::string& mark, const std::string& text = "", const char* videoKey = "",
                     const char* noAdsKey = "") {
        const bool noAds = GetParam() == Viewer::PaidForNoAds;
        // An offer without a mark is recognised by its text instead, so one of the two must be
        // given.
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.IsVisible(mark.empty() ? text : mark); }, 10));
        driver.Wait(0.1f);
        if (!mark.empty()) {
            EXPECT_EQ(driver.IsVisible(mark + "/Film"), !noAds) << mark;
        }
        if (!text.empty()) {
            EXPECT_EQ(FindEntity(text)->Get<ui::Text>()->GetText(),
                      LocalizationText::GetText(noAds ? noAdsKey : videoKey));
        }
    }
};

TEST_P(RewardVideoTest, Boost) {
    BeginAsViewer();
    // The boost offer is made when the level is built, so the level is rebuilt after the record is
    // changed.
    Record().nRandomBoostSec = 1000;
    Manager().reBuildCurrentLevel();
    TapForVideo("RandomFreeBoost");
    // The boost is looked for after entering a level again, so it has to last beyond the one in
    // which it was offered.
    EnterLevel(driver);
    driver.Wait(1);
    EXPECT_EQ(Record().BoostList.size(), Earns() ? 1u : 0u);
}

TEST_P(RewardVideoTest, EpicChest) {
    BeginAsViewer();
    Entity& chest = CreateEpicChest(HeroPosition(), 0);
    ExpectOffer("", "EpicChestMenu/Dialog/Game_EpicChect_Con", "Game_EpicChect_Con", "Game_EpicChect_Con_NoAds");
    TapForVideo("Game_EpicChect_Open");
    EXPECT_EQ(chest.Get<TreasureBox>()->isOpen, Earns());
}

TEST_P(RewardVideoTest, SkillReset) {
    BeginAsViewer();
    // Remembers the balance before the upgrade, which a paid reset must restore in full.
    const int gems = Record().nSP = 2400;
    driver.PressKey(Key::Menu);
    for (const char* button : {"Menu/Skill", "List/Skill_Name_EnhancedAttack", "SkillUp", "Reset"})
        driver.TapWhenReady(button, 2);
    // Without this check an upgrade that cost nothing would let the refund below pass unproved.
    ASSERT_LT(Record().nSP, gems);
    ExpectOffer("Buttons/Video", "Buttons/Video/Text", "SR_Video", "SR_Free");
    TapForVideo("Video");
    EXPECT_EQ(Record().nSP == gems, Earns());
    EXPECT_EQ(Time::Scale(), 0) << "the menu's own pause outlasts the video";
}

TEST_P(RewardVideoTest, Revival) {
    BeginAsViewer();
    KillHero();
    ExpectOffer("Die/Video");
    TapForVideo("Video");
    // For the skipper this waits the whole five seconds and must end with the hero still dead.
    EXPECT_EQ(driver.WaitUntil([] { return !TheHero().bDie; }, 5), Earns());
}

std::string NameOfViewer(const testing::TestParamInfo<Viewer>& info) {
    return std::array{"Watches", "Skips", "PaidForNoAds"}[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Viewers, RewardVideoTest,
                         testing::Values(Viewer::Watches, Viewer::Skips, Viewer::PaidForNoAds), NameOfViewer);

using VideoWaitTest = ServicesTest;

TEST_F(VideoWaitTest, AButtonTappedTooSoonAfterAVideoShowsWhyNothingPlays) {
    Begin(3);
    MakeHeroMighty();
    Record().nSP = 2400;
    driver.PressKey(Key::Menu);
    for (const char* button : {"Menu/Skill", "List/Skill_Name_EnhancedAttack", "SkillUp", "Reset", "Video"})
        driver.TapWhenReady(button, 2);
    // Skip comes first and the wait sign is checked 0.1 seconds later. The tap at that point must
    // open nothing, and the next, about 3.4 seconds after the skip, must open a video.
    driver.Wait(0.3f);
    driver.Tap("Skip");
    driver.Wait(0.1f);
    ASSERT_TRUE(driver.IsVisible("Video/VideoWait"));
    const float drained = FindEntity("Video/VideoWait/Sand")->Get<ui::Image>()->fill;
    // Strictly between empty and full, so the sand is seen running and not just drawn.
    EXPECT_LT(drained, 1);
    EXPECT_GT(drained, 0);
    driver.Tap("Video");
    driver.Wait(0.3f);
    EXPECT_FALSE(driver.IsVisible("AdScreen/Backdrop"));
    driver.Wait(3);
    EXPECT_FALSE(driver.IsVisible("Video/VideoWait"));
    driver.Tap("Video");
    driver.Wait(0.3f);
    EXPECT_TRUE(driver.IsVisible("AdScreen/Backdrop"));
}

using InterstitialTest = ServicesTest;

TEST_F(InterstitialTest, HoldsPlayWithoutTouchingTheTimeScaleAndKeepsItsDistance) {
    Begin(1);
    MakeHeroMighty();
    // Asks for an interstitial and tells whether one came up. Each call takes 0.1 seconds, which
    // counts in the distances below.
    const auto shows = [&] {
        AdMob::Instance()->ShowImageAD();
        driver.Wait(0.1f);
        return driver.IsVisible("AdScreen/Backdrop");
    };
    ASSERT_TRUE(shows());
    const float heldAt = Time::Now();
    driver.Wait(2.5f);
    // The clock is held although the scale stays 1, so code that reads or sets the scale does not
    // notice the ad.
    EXPECT_EQ(Time::Now(), heldAt);
    EXPECT_EQ(Time::Scale(), 1);

    driver.Wait(196);
    // Nobody closes the ad, so it must have ended by itself within a few seconds for the clock to
    // get this far.
    EXPECT_GT(Time::Now(), heldAt + 190);
    // This request comes about 198.6 seconds after the first and is still too early. The next, at
    // about 200.7, is granted, so the refused one did not start the wait anew.
    EXPECT_FALSE(shows());
    driver.Wait(2);
    EXPECT_TRUE(shows());
}

}  // namespace
}  // namespace ember
