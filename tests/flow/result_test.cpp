/*
 * Drives the end of a level, from the keeper's call through the exit portal to the result window
 * and the save, and checks what the player is paid, shown and told. Most tests start a level with
 * Begin, set the record or the dungeon's counters directly, then leave by the portal and work the
 * result window through the driver by button name. Host faults stand in for a failing sign-in or
 * score service. Where a test passes through several endings, each pass builds its level or sets
 * its counters again.
 */
#include "enemies/enemy_base.h"
#include "enemies/hero_and_dk_spawn.h"
#include "game/dungeon_timer.h"
#include "game/text/localization_text.h"
#include "platform/host/faults.h"
#include "platform/host/games_service.h"
#include "platform/input/input_frame.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "services/leaderboards.h"
#include "support/level_test.h"
#include "ui/windows/guardian_menu.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/message_box.h"
#include "ui/windows/step_bar.h"

namespace ember {
namespace {

using LevelEnd = LevelTest;

TEST_F(LevelEnd, StarsFollowTheTimeAndTheRevivalsLeft) {
    Begin(1);
    // The rows fit a grade by time, less one star for each revival below three, and never under
    // zero. Of 300 s, 120 left (40%) earns three, 60 (20%) two and less one; so 150 s with two
    // revivals left gives 3 - 1 = 2, and 10 s with one left gives 1 - 2, held at 0.
    const struct {
        int revivalsLeft, secondsLeft, stars;
    } cases[] = {{3, 120, 3}, {3, 119, 2}, {3, 60, 2}, {3, 59, 1}, {2, 150, 2}, {1, 90, 0}, {1, 10, 0}, {0, 299, 0}};
    for (const auto& [revivalsLeft, secondsLeft, stars] : cases) {
        TheHero().nCanNumImmRevival = revivalsLeft;
        EXPECT_EQ(Manager().FloorlevelResultWindow->CalcNumStar(300, secondsLeft), stars)
            << revivalsLeft << " revivals and " << secondsLeft << " s left";
    }
}

TEST_F(LevelEnd, TheResultPaysOnceAndNextSavesTheFollowingLevel) {
    Begin(3);
    Record().nMoney = Record().nSP = 0;
    Manager().nGoldInDungeon = 109;
    Manager().nSPInDungeon = 10;
    EnterPortal();
    EXPECT_TRUE(LevelWasPassed(3));
    EXPECT_FALSE(driver.CanTap("Game_Result_Next")) << "the buttons wait for the reveal";
    driver.TapWhenReady("Game_Result_Next");
    // The restart comes before the checks, so they read the level and the wallet that were saved,
    // not those left in play.
    driver.Restart();
    EnterLevel(driver);

    EXPECT_EQ(CurrentLevel(), 4);
    EXPECT_EQ(Record().nMoney, 65);
    EXPECT_EQ(Record().nSP, 6 + 3);
}

TEST_F(LevelEnd, ARewardNeverOverflowsTheWallet) {
    Begin(3);
    constexpr int kFull = std::numeric_limits<int>::max();
    for (const bool waveRun : {false, true}) {
        Manager().bWaveRun = waveRun;
        // One below the limit, so a plain sum with the reward of 100 would overflow the int. The
        // wallet is filled again on each pass, because the floor's and the wave run's payments are
        // checked separately.
        Record().nMoney = Record().nSP = kFull - 1;
        Manager().nGoldInDungeon = Manager().nSPInDungeon = 100;
        Manager().EnterExitPortal();
        EXPECT_EQ(Record().nSP, kFull);
        // Gold may stay or rise by the one that fits, but a sum that wrapped to a negative number
        // fails here.
        EXPECT_GE(Record().nMoney, kFull - 1);
    }
}

TEST_F(LevelEnd, TheLeaderboardButtonReportsOnlyTheDeepestLevelAndTellsOfFailures) {
    host::Faults().signIn = host::Fault::Fail;
    Begin(12);
    // The callback writes into a local by reference, so the wait must outlast the reply. Without
    // an own entry on the page the result stays empty.
    const auto ownScore = [&] {
        std::optional<std::int64_t> score;
        host::GamesService::Instance().LoadScores(leaderboards::DeepestFloor(), 1, [&](const host::ScorePage& page) {
            if (page.own) score = page.own->value;
        });
        driver.Wait(2);
        return score;
    };
    // One press of Back must close the notice and go no further: the question about quitting must
    // not open behind it.
    const auto expectNotice = [&](const char* key) {
        driver.TapWhenReady("Game_Result_Leader");
        driver.Until("MessageBox/Notice", 5);
        EXPECT_EQ(Manager().MessageBox->notice_Content->GetText(), LocalizationText::GetText(key));
        driver.Wait(0.5f);
        driver.PressKey(Key::Back);
        EXPECT_FALSE(driver.IsVisible("MessageBox"));
        EXPECT_FALSE(driver.IsVisible("QuitGame"));
    };
    const auto viewBoards = [&] {
        driver.TapWhenReady("Game_Result_Leader");
        driver.Until("Leaderboards", 5);
        driver.TapWhenReady("OK");
    };
    EnterPortal();

    expectNotice("Message_GoogleFail");
    // Assigning a whole new set of faults also clears the sign-in fault, so this press gets past
    // signing in and fails at the scores instead.
    host::Faults() = {.scores = host::Fault::Fail};
    expectNotice("Message_ReportFail");
    host::Faults() = {};

    // The record counts two for each level, so this puts the deepest level one below the level
    // just cleared. The empty score must be checked first, since the second visit posts 12.
    Record().nMaxFloor = Record().nCurrentFloor + 2;
    viewBoards();
    EXPECT_EQ(ownScore(), std::nullopt);
    Record().nMaxFloor = Record().nCurrentFloor;
    viewBoards();
    EXPECT_EQ(ownScore(), 12);
}

// A row reads in the player's language: floor and minutes as the result window writes them.
TEST_F(LevelEnd, TheTopTenShowsThePlayersOwnRowOrSaysThatItFailed) {
    Begin(12);
    const struct {
        host::Fault fault;
        const char *language, *floor, *time;
    } cases[] = {{host::Fault::Fail, "EN", "", ""},
                 {host::Fault::None, "EN", "12F", "04m 15s"},
                 {host::Fault::None, "KR", "12층", "04분 15초"},
                 {host::Fault::None, "RU", "12 эт.", "04м 15с"}};
    for (const auto& [fault, language, floor, time] : cases) {
        host::Faults().scores = fault;
        LocalizationText::SetLanguage(language);
        // With 45 s left the rows expect 04m 15s, that is 255 s used out of 300. The timer is
        // stopped so that the walk to the portal and the waits cannot change it.
        Manager().dungeonTimer->TimeLeft_Sec = 45;
        Manager().dungeonTimer->StopTimer();
        EnterPortal();
        driver.TapWhenReady("Panel/TopTen");
        driver.Wait(3);
        EXPECT_EQ(driver.IsVisible("Game_Leader_Fail"), fault == host::Fault::Fail);
        EXPECT_FALSE(driver.IsVisible("Game_Leader_Loading"));
        if (fault == host::Fault::None) {
            const Entity& row = *driver.FindVisible("MySelect")->Parent();
            EXPECT_EQ(row.Find("Floor")->Get<ui::Text>()->GetText(), floor) << language;
            EXPECT_EQ(row.Find("ClearTime")->Get<ui::Text>()->GetText(), time) << language;
        }
        driver.TapWhenReady("TopTen/Buttons/Menu_Exit");
        // Playing the level again gives the next row a fresh portal and result window.
        driver.TapWhenReady("ChallengeAgain");
        EnterLevel(driver);
    }
    // The language is set through a static call and would otherwise carry over into later tests.
    LocalizationText::SetLanguage("EN");
}

// Enter pressed while the portal's button shows takes the hero through, though he walks on out of the portal before
// the key comes up, or in the very frame that the press arrives, which the picture drew with the button still shown.
// Once he has left, Enter opens nothing.
TEST_F(LevelEnd, EnterPressedWhileThePortalsButtonShowsEntersItAsTheHeroWalksOut) {
    // Each run starts from the same restart and the same distance, with the stick held away from
    // the portal, so a frame count measured in one run holds for the next.
    const auto walkOut = [&] {
        driver.Restart();
        Begin(3);
        Instantiate(LoadTemplate("Dungeons/ExitPortal"), TheHero().Position() - Vec3(1.5f, 0, 0)).SetName("ExitPortal");
        driver.Wait(0.2f);
        ASSERT_TRUE(Manager().NextLevelButton->IsActive());
        driver.SetStick({1, 0});
    };
    walkOut();
    // Counted before each step: if the button is first hidden after step 20, leftAt is 20. The
    // cases below then walk 19, 18, 16 or 22 frames before the key goes down.
    int leftAt = 0;  // the frame at whose end the button is first hidden
    while (Manager().NextLevelButton->IsActive()) {
        ASSERT_LT(++leftAt, 60) << "the hero never left the portal";
        driver.Step();
    }

    const struct {
        int walked, held;
        bool enters;
        const char* name;
    } cases[] = {{leftAt - 1, 1, true, "the key goes down in the frame that the hero leaves"},
                 {leftAt - 2, 1, true, "the key comes up in the frame that he leaves"},
                 {leftAt - 4, 6, true, "the key is held as he walks out"},
                 {leftAt + 2, 1, false, "the key goes down after he has left"}};
    for (const auto& [walked, held, enters, name] : cases) {
        SCOPED_TRACE(name);
        walkOut();
        for (int frame = 0; frame < walked; ++frame) driver.Step();
        // The button's state before the press decides the outcome, so one flag serves for both
        // checks.
        EXPECT_EQ(Manager().NextLevelButton->IsActive(), enters) << "the picture before the press";
        driver.SetKey(Key::Confirm, true);
        for (int frame = 0; frame < held; ++frame) driver.Step();
        driver.SetKey(Key::Confirm, false);
        driver.SetStick({0, 0});
        driver.Step();
        // Where nothing should open, this waits out the full second before it accepts that.
        EXPECT_EQ(driver.WaitUntil([&] { return Manager().FloorlevelResultWindow->GetEntity().IsActive(); }, 1),
                  enters);
    }
}

TEST_F(LevelEnd, OnlyTheLastStepCallsTheKeeperAndABarHasAtLeastOne) {
    Begin(1);
    const Entity& keeper = Manager().heroAndDKSpawner->DKEnemy->GetEntity();
    Manager().stepBar->ResetStepBar(2);
    Manager().IncreaseStepBar();
    EXPECT_FALSE(keeper.IsActive());

    // A bar of no steps counts as one, so the first increase already calls the keeper. A further
    // increase leaves the count at 1.
    Manager().stepBar->ResetStepBar(0);
    Manager().IncreaseStepBar();
    EXPECT_TRUE(keeper.IsActive());
    Manager().IncreaseStepBar();
    EXPECT_EQ(Manager().stepBar->nCurrentStep, 1);
}

TEST_F(LevelEnd, APaidEnchantArrivesEvenIfTheLevelEndsDuringItsCelebration) {
    Begin(2);
    const ItemPtr weapon = TheHero().WornWeapon();
    const ItemPtr armor = Record().MyEquipedList.back();
    weapon->Rarity = armor->Rarity = eRarity_Set;
    weapon->nItemLevel = armor->nItemLevel = 1;
    // Both worn pieces lag one level behind the record, so a rise of the wrong one would show as
    // well.
    Record().nSetWeaponLevel = Record().nSetArmorLevel = 2;

    FindComponent<GuardianMenu>()->Success(true);
    EXPECT_EQ(weapon->nItemLevel, 1);
    // The level is rebuilt while the weapon is still at 1, in the middle of the celebration; the
    // new level must still come to the weapon alone.
    Manager().reBuildCurrentLevel();
    driver.Wait(1);
    EXPECT_EQ(weapon->nItemLevel, 2);
    EXPECT_EQ(armor->nItemLevel, 1);
}

}  // namespace
}  // namespace ember
