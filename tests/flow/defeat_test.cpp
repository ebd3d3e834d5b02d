#include "combat/post_effect_grayscale.h"
#include "dev/registry.h"
#include "enemies/wave_manager.h"
#include "game/dungeon_timer.h"
#include "platform/scene/layers.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "support/level_test.h"
#include "ui/windows/level_result_window.h"

namespace ember {
namespace {

using Defeat = LevelTest;

TEST_F(Defeat, BothRevivalsLeadBackToPlayAndTheCountdownWaits) {
    Begin(2);
    KillHero();
    const int secondsLeft = Manager().dungeonTimer->TimeLeft_Sec;
    driver.Wait(3);
    EXPECT_EQ(Manager().dungeonTimer->TimeLeft_Sec, secondsLeft);

    const int price = Manager().numDropFortune() / 2;
    Record().nMoney = price - 1;
    driver.TapWhenReady("RStone");
    driver.TapWhenReady("Notice/Buttons/OK");
    EXPECT_TRUE(TheHero().bDie);

    Record().nMoney = price;
    driver.TapWhenReady("RStone");
    EXPECT_EQ(Record().nMoney, 0);
    ExpectPlay();

    driver.Wait(3);
    KillHero();
    EXPECT_FALSE(driver.IsVisible("RStone"));
    driver.TapWhenReady("Video");
    ExpectPlay();
    EXPECT_EQ(TheHero().nCanNumImmRevival, 2);
    EXPECT_LT(Manager().dungeonTimer->TimeLeft_Sec, secondsLeft);
}

// A banner that comes up as the hero falls, or after, must not stand over the defeat window's heading and buttons.
// The alarms are news of their moment and go; the new skills wait and show once the hero is back.
TEST_F(Defeat, NoBannerStandsOverTheDefeatWindow) {
    const struct {
        const char* what;
        int level;
        Ref<ui::Tween> Gamemanager::*banner;
        bool comesBack;
    } cases[] = {
        {"the keeper's alarm", 2, &Gamemanager::DKAppearText, false},
        {"the arena's alarm", 5, &Gamemanager::WaveText, false},
        {"the new skills", 2, &Gamemanager::Lv5Open, true},
    };
    for (const auto& [what, level, banner, comesBack] : cases) {
        Begin(level);
        const ui::Tween& shown = *(Manager().*banner);
        if (banner == &Gamemanager::DKAppearText) Manager().DungeonKeeper_Gen();
        if (banner == &Gamemanager::WaveText) {
            ASSERT_TRUE(driver.WaitUntil([&] { return shown.Shows(); }, 10));
        }
        if (banner == &Gamemanager::Lv5Open) {
            Record().nLevel = 4;
            Record().nXp = Record().nLevel * 1000 - 1;
            Manager().AddXP(1);
        }
        driver.Wait(0.3f);
        KillHero();
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Video"); }, 5)) << what;
        bool covered = false;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            covered = covered || shown.Shows();
            driver.Step();
        }
        EXPECT_FALSE(covered) << what;

        driver.PressKey(Key::Video);
        EXPECT_EQ(driver.WaitUntil([&] { return shown.Shows(); }, 5), comesBack) << what;
        driver.Restart();
    }
}

// The arena's timeline and the hidden countdown must keep the same seconds through every fall and revival: the
// timeline ends at its 300th and the countdown times out at its own, so a timeline ahead ended the fight while the
// countdown still ran, and the last foe felled then cleared nothing.
TEST_F(Defeat, AnArenasTimelineKeepsTheCountdownsSecondsThroughRevivals) {
    Begin(5);
    ASSERT_EQ(Manager().currentGameMode, GameMode_Wave);
    const DungeonTimer& countdown = *Manager().dungeonTimer;
    const auto played = [&] { return countdown.CanClearTime_Sec - countdown.TimeLeft_Sec; };
    for (const float before : {0.5f, 0.8f, 1.1f}) {
        driver.Wait(before);
        KillHero();
        driver.TapWhenReady("Video");
        ASSERT_TRUE(driver.WaitUntil([&] { return !TheHero().bDie; }, 20));
        driver.Wait(0.27f);
        const int seconds = played();
        ASSERT_TRUE(driver.WaitUntil([&] { return played() != seconds; }, 2));
        driver.Wait(0.1f);
        EXPECT_EQ(WaveManager::Instance()->currentTimeSec, played()) << "after a fall " << before << " s into play";
    }
}

// Both revivals by keys alone: each has its own key, shown as a chip, and the arrows reach them for Enter too.
TEST_F(Defeat, TheRevivalsAnswerTheirKeysAndTheArrows) {
    Begin(2);
    KillHero();
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("RStone"); }, 5));
    Record().nMoney = Manager().numDropFortune();
    EXPECT_TRUE(driver.IsVisible("RStone/Key"));
    EXPECT_TRUE(driver.IsVisible("Video/Key"));
    driver.PressKey(Key::ReviveGold);
    ExpectPlay();
    EXPECT_LT(Record().nMoney, Manager().numDropFortune());

    driver.Wait(3);
    KillHero();
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Video"); }, 5));
    driver.PressKey(Key::Video);
    ExpectPlay();
    EXPECT_EQ(TheHero().nCanNumImmRevival, 2);

    // Only the video is left: the first arrow marks it, and Enter on the mark watches it rather than retrying.
    driver.Wait(3);
    KillHero();
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Video"); }, 5));
    const int level = CurrentLevel();
    driver.PressKey(Key::Down);
    driver.PressKey(Key::Confirm);
    ExpectPlay();
    EXPECT_EQ(CurrentLevel(), level);
    EXPECT_EQ(TheHero().nCanNumImmRevival, 1);
}

// The mark that chose a video at one fall is not waiting on the video at the next: that window comes up as any other,
// with Enter on the retry, as its cap says, until an arrow is pressed there.
TEST_F(Defeat, AMarkLeftFromTheLastFallDoesNotTurnEnterIntoAVideo) {
    Begin(2);
    KillHero();
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Video"); }, 5));
    driver.PressKey(Key::Down);
    driver.PressKey(Key::Confirm);
    ExpectPlay();
    ASSERT_EQ(TheHero().nCanNumImmRevival, 2);

    driver.Wait(3);
    KillHero();
    driver.Until("Retry");
    driver.Wait(0.1f);
    EXPECT_TRUE(driver.IsVisible("Retry/Key"));
    driver.PressKey(Key::Confirm);
    EnterLevel(driver);
    EXPECT_EQ(CurrentLevel(), 2);
    EXPECT_EQ(TheHero().nCanNumImmRevival, 3);
    EXPECT_FALSE(TheHero().bDie);
}

// A floor chosen while the revival still blinks begins with the hero whole: neither blinking on into it nor brought
// back to life by what was left of that revival when he falls there.
TEST_F(Defeat, AFloorChosenDuringARevivalsBlinkBeginsWithoutIt) {
    const auto leaveDuringTheBlink = [&] {
        KillHero();
        driver.TapWhenReady("RStone");
        driver.Wait(0.4f);
        driver.PressKey(Key::Floors);
        driver.TapWhenReady("2/Bt");
        EnterLevel(driver);
        ASSERT_EQ(CurrentLevel(), 2);
    };
    Begin(3);
    leaveDuringTheBlink();
    const Ref<Entity> model = TheHero().GetEntity().Find("Model");
    int hiddenFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        driver.Wait(0.05f);
        hiddenFrames += model->IsActiveSelf() ? 0 : 1;
    }
    EXPECT_EQ(hiddenFrames, 0);

    leaveDuringTheBlink();
    const int gold = Record().nMoney;
    KillHero();
    driver.Wait(3.5f);
    EXPECT_TRUE(TheHero().bDie);
    EXPECT_EQ(TheHero().GetEntity().Layer(), LayerIndex("GSW"));
    EXPECT_EQ(Record().nMoney, gold - Manager().numDropFortune());
}

// Enter means the retry, even while the revivals are offered.
TEST_F(Defeat, RetryBuildsTheSameDungeonForALivingHero) {
    Begin(3);
    const std::string dungeon = Manager().curDungeonName;
    KillHero();
    driver.Until("Retry");
    ASSERT_TRUE(driver.IsVisible("Video"));
    EXPECT_TRUE(driver.IsVisible("Retry/Key"));
    driver.PressKey(Key::Confirm);
    EnterLevel(driver);

    EXPECT_EQ(CurrentLevel(), 3);
    EXPECT_EQ(Manager().curDungeonName, dungeon);
    EXPECT_EQ(Record().stat.fCurHP, Record().stat.fMaxHP);
    EXPECT_FALSE(FindComponent<PostEffect_Grayscale>()->IsEnabled());
    EXPECT_GT(Manager().dungeonTimer->TimeLeft_Sec, 295);
}

// A script sets the clock to reach a time-out soon; the clock must show it at once, as play would, not a second later.
TEST_F(Defeat, TheScriptsCountdownShowsItsSecondsAtOnce) {
    Begin(2);
    const DungeonTimer& clock = *Manager().dungeonTimer;
    const ScriptCommand& countdown = Listed<ScriptCommand>::All().at("countdown");
    const struct {
        const char* seconds;
        const char *minutes, *shown;
        bool red;
    } cases[] = {{"10", "00", "10", true}, {"90", "01", "30", false}, {"0", "00", "00", true}};
    for (const auto& [seconds, minutes, shown, red] : cases) {
        countdown.run(driver, seconds);
        driver.Step();
        EXPECT_EQ(clock.TimeMinText->GetText() + ":" + clock.TimeSecText->GetText(), std::string(minutes) + ":" + shown)
            << seconds;
        EXPECT_EQ(clock.TimeSecText->color != kWhite, red) << seconds;
    }
    EXPECT_THROW(countdown.run(driver, "-5"), DriverError);
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.IsVisible("ContinueExplore"); }, 3)) << "the time-out";
    EXPECT_EQ(clock.TimeSecText->GetText(), "00");
}

// Cleared, though too late for a reward or the next level: Enter takes the one way on, the choice of a floor.
TEST_F(Defeat, ALevelExploredAfterItsTimeOutPaysNothingButIsPassedAndEnterChoosesAFloor) {
    Begin(2);
    Manager().dungeonTimer->TimeLeft_Sec = 2;
    // Esc plays on rather than asking to quit.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("ContinueExplore"); }, 5));
    EXPECT_TRUE(driver.IsVisible("ContinueExplore/Key"));
    driver.PressKey(Key::Back);
    ExpectPlay();
    EXPECT_FALSE(driver.IsVisible("QuitGame"));
    driver.TapWhenReady("MenuButton");
    driver.PressKey(Key::Back);
    ExpectPlay();
    EXPECT_FALSE(Manager().dungeonTimer->TimerImage->IsEnabled());

    Manager().nGoldInDungeon = Manager().nSPInDungeon = 100;
    const auto wallet = std::pair(Record().nMoney, Record().nSP);
    EnterPortal();
    EXPECT_EQ(std::pair(Record().nMoney, Record().nSP), wallet);
    EXPECT_TRUE(LevelWasPassed(2));
    EXPECT_FALSE(driver.IsVisible("Game_Result_Next"));

    // Leaving the selector must return to the result, not to a hero without a play screen.
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Buttons/LevelSelect"); }, 3));
    EXPECT_TRUE(driver.IsVisible("Buttons/LevelSelect/Key"));
    driver.PressKey(Key::Confirm);
    driver.TapWhenReady("LevelSelector/Panel/Menu_Exit");
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Buttons/LevelSelect"); }, 3));
    driver.PressKey(Key::Floors);  // the floor key of the play screen works here too
    driver.TapWhenReady("1/Bt");
    EnterLevel(driver);
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_TRUE(driver.CanTap("MenuButton"));
}

// Felled in the step the time runs out, in either order: the time-out's window stands, and it offers no exploring on
// to a hero who is down, whom the next step would only fell again behind a second window.
TEST_F(Defeat, AHeroFelledAsTheTimeRunsOutIsOfferedOnlyANewStart) {
    const auto fell = [] {
        Record().stat.fCurHP = Record().stat.fDestHP = 0;
        TheHero().Die();
    };
    for (const bool fellFirst : {true, false}) {
        Begin(2);
        if (fellFirst) fell();
        Manager().TimeFail();
        if (!fellFirst) fell();
        ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("Retry"); }, 5)) << fellFirst;
        EXPECT_EQ(TheHero().currentState, TheHero().state_TimeFail.get()) << fellFirst;
        EXPECT_FALSE(driver.IsVisible("ContinueExplore")) << fellFirst;
        EXPECT_FALSE(driver.IsVisible("Video")) << fellFirst;

        driver.TapWhenReady("Retry");
        EnterLevel(driver);
        ExpectPlay();
        EXPECT_FALSE(TheHero().bDie) << fellFirst;
        EXPECT_EQ(Record().stat.fCurHP, Record().stat.fMaxHP) << fellFirst;
        driver.Restart();
    }
}

// A level gained while the hero lies fallen, by a kill of his turret, of a spell still falling or of a mercenary,
// refills him as any level does: he must stay empty under the window, and the gold revival ask the new level's price.
TEST_F(Defeat, ALevelGainedWhileFallenLeavesTheHeroEmptyAndTheRevivalsPriceTrue) {
    Begin(1);
    Record().nMoney = 1000;
    KillHero();
    ASSERT_TRUE(driver.WaitUntil([&] { return driver.CanTap("RStone"); }, 5));
    const auto shownPrice = [&] { return driver.FindVisible("RStone/RStoneIcon/Text")->Get<ui::Text>()->GetText(); };
    ASSERT_EQ(shownPrice(), "10");
    for (int kill = 0; kill < 100 && Record().nLevel < 5; ++kill) {
        Manager().AddXP(50);
        driver.Wait(0.1f);
    }
    ASSERT_EQ(Record().nLevel, 5);
    driver.Wait(1);
    EXPECT_EQ(Record().stat.fCurHP, 0);
    EXPECT_EQ(shownPrice(), "20");

    const int gold = Record().nMoney;
    driver.TapWhenReady("RStone");
    EXPECT_EQ(gold - Record().nMoney, 20);
    ExpectPlay();
}

TEST_F(Defeat, TheQuitDialogStopsPlayUntilItIsAnswered) {
    Begin(1);
    driver.PressKey(Key::Back);
    driver.Until("QuitGame");
    EXPECT_EQ(Time::Scale(), 0);
    driver.TapWhenReady("Common_Cancel");
    ExpectPlay();

    EnterPortal();
    driver.PressKey(Key::Back);
    driver.TapWhenReady("Common_Cancel");
    driver.TapWhenReady("Game_Result_Next");
    EnterLevel(driver);

    Record().nRuby = 77;
    driver.PressKey(Key::Back);
    driver.TapWhenReady("QuitGame_Quit");
    EXPECT_TRUE(World::Current().IsQuitting());
    driver.Restart();
    EnterLevel(driver);
    EXPECT_EQ(Record().nRuby, 77);
}

// Esc asks, and Esc or a bare Enter takes the question back; quitting by keys takes the arrows to Quit first, so that
// no key pressed in haste leaves the game. Leaving still needs no mouse.
TEST_F(Defeat, TheQuitDialogIsAnsweredByKeysAndEnterKeepsPlaying) {
    Begin(1);
    for (const Key answer : {Key::Back, Key::Confirm}) {
        driver.PressKey(Key::Back);
        driver.Until("QuitGame");
        driver.PressKey(answer);
        ExpectPlay();
        EXPECT_FALSE(World::Current().IsQuitting()) << KeyCaption(answer);
    }

    driver.PressKey(Key::Back);
    driver.Until("QuitGame");
    EXPECT_TRUE(driver.IsVisible("Common_Cancel/Key"));
    for (const Key key : {Key::Left, Key::Left, Key::Left}) driver.PressKey(key);
    EXPECT_FALSE(World::Current().IsQuitting());
    driver.PressKey(Key::Confirm);
    EXPECT_TRUE(World::Current().IsQuitting());
}

}  // namespace
}  // namespace ember
