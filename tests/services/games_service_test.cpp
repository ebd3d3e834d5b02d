/*
 * Plays cloud saving, restoring, signing in and leaderboards through the game's own windows,
 * against a games service that keeps its slots and boards as files in the data folder. The fixture
 * starts inside a level; tests then change the record, upload or restore it, and compare the files
 * on disk with what the game shows. A successful restore seals the save file and goes to the
 * character screen, while a refused one leaves file, scene and seal as they were. Faults() can
 * break the opening of a slot or the transfer separately, and a fault stays set until it is reset.
 */
#include "platform/host/games_service.h"
#include "dev/interface_audit.h"
#include "game/record/save_file.h"
#include "platform/core/files.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"
#include "services/gpgs_util.h"
#include "services/leaderboards.h"
#include "support/full_disk.h"
#include "support/services_test.h"

namespace ember {
namespace {

using host::Fault;
using host::Faults;

class GamesServiceTest : public ServicesTest {
protected:
    GamesServiceTest() { Begin(1); }

    // Waits for the notice of success, so that callers can rely on the slot having been written.
    void SaveToCloud() {
        Manager().SaveCloudGame();
        ExpectNotice("Message_SaveSuccess");
    }

    // Returns once the warning is confirmed. The outcome is still open then, and the caller has to
    // wait for the seal or for a notice.
    void RestoreFromCloud() {
        Manager().MessageBox->Open_warningLoad();
        driver.TapWhenReady("WarningLoad/Buttons/OK", 5);
    }

    static std::string SlotPath() { return DataPath("cloud_Main_UserInfo.json"); }
};

TEST_F(GamesServiceTest, ARestoreBringsTheCloudCopyBackWhateverIsSavedMeanwhile) {
    Record().nMoney = 777;
    SaveToCloud();
    Record().nMoney = 5;
    RestoreFromCloud();
    ASSERT_TRUE(driver.WaitUntil(IsSaveFileSealed, 1));
    // The running game still holds 5 and tries to save it. The seal must keep that from
    // overwriting the restored 777 before the scene changes.
    MyInfo::Instance().Save_currentCharInfo();

    ASSERT_TRUE(driver.WaitUntil([] { return Scenes::MainName() == "CharacterSelect"; }, 5));
    EnterLevel(driver);
    EXPECT_EQ(Record().nMoney, 777);
    // The seal must be gone once the level is entered again: this save has to survive a restart.
    Record().nMoney = 778;
    MyInfo::Instance().Save_currentCharInfo();
    RestartAndEnter();
    EXPECT_EQ(Record().nMoney, 778);
}

TEST_F(GamesServiceTest, AMissingOrDamagedCopyLeavesTheSaveAlone) {
    const auto expectRefusal = [&](const char* why) {
        SCOPED_TRACE(why);
        const auto save = ReadFile(SavePath());
        RestoreFromCloud();
        ExpectNotice("Message_NoLoadData");
        EXPECT_EQ(ReadFile(SavePath()), save);
        EXPECT_FALSE(driver.IsVisible("LoadingAnimation"));
        // Clears the fault, so that the next case fails for its own reason alone.
        Faults() = {};
    };
    expectRefusal("never written");
    // The transfer cases need a sound slot, or they would be refused merely because none exists.
    SaveToCloud();
    Faults().cloudOpen = Fault::Fail;
    expectRefusal("cannot be opened");
    Faults().cloudTransfer = Fault::Garbage;
    expectRefusal("cut short");
    // ReplaceFile returns an error that is false on success, hence ASSERT_FALSE.
    ASSERT_FALSE(ReplaceFile(
        SlotPath(), R"({"description": "", "playedSeconds": 0, "data": ")" + EncryptSave("{}").substr(0, 44) + "\"}"));
    expectRefusal("sound, but no record");
    // The items are taken out only for the upload, then put back and saved, so that just the cloud
    // copy is unplayable and the local save stays sound.
    const auto items = std::exchange(Record().MyItemList, {});
    SaveToCloud();
    Record().MyItemList = items;
    MyInfo::Instance().Save_currentCharInfo();
    expectRefusal("a record, but not one that can be played");
    ASSERT_FALSE(ReplaceFile(SlotPath(), "\x01"));
    expectRefusal("not a slot");
}

// The player may have been told of the failing saves long before; a load that changes nothing says why each time.
TEST_F(GamesServiceTest, ALoadThatCannotReplaceTheSaveSaysSoAndStays) {
    SaveToCloud();
    const auto save = ReadFile(SavePath());
    // Makes writes fail until the end of the test, so the expected bytes have to be read before
    // it.
    const FullDisk fullDisk;
    // Uses up the first notice of a failed write, so the one expected after the restore must be a
    // new one.
    EXPECT_FALSE(MyInfo::Instance().Save_currentCharInfo());
    ExpectNotice("Message_SaveWriteFail");

    RestoreFromCloud();
    ExpectNotice("Message_SaveWriteFail");
    driver.Wait(1);
    EXPECT_EQ(Scenes::MainName(), "Game");
    EXPECT_FALSE(IsSaveFileSealed());
    EXPECT_FALSE(driver.IsVisible("LoadingAnimation"));
    EXPECT_EQ(ReadFile(SavePath()), save);
}

// The warning's answers are the keys printed on them, as in every other question: Esc keeps the save, Enter loads.
TEST_F(GamesServiceTest, TheLoadsWarningAnswersTheKeysItShows) {
    SaveToCloud();
    Manager().MessageBox->Open_warningLoad();
    driver.Until("WarningLoad", 5);
    driver.Wait(0.5f);
    EXPECT_EQ(KeyFaults(), std::vector<std::string>{});
    driver.PressKey(Key::Back);
    EXPECT_FALSE(driver.IsVisible("WarningLoad"));
    // Gives a load wrongly started by Esc the time to seal the file before the check.
    driver.Wait(1);
    EXPECT_FALSE(IsSaveFileSealed());

    Manager().MessageBox->Open_warningLoad();
    driver.Until("WarningLoad", 5);
    driver.Wait(0.5f);
    driver.PressKey(Key::Confirm);
    EXPECT_TRUE(driver.WaitUntil(IsSaveFileSealed, 2)) << "the copy is loaded";
}

TEST_F(GamesServiceTest, AFailedUploadSaysSoAndKeepsTheOldCopy) {
    SaveToCloud();
    const auto copy = ReadFile(SlotPath());
    // Breaks each of the two steps of an upload in turn; the slot must hold its old bytes after
    // both.
    for (Fault host::FaultPlan::*step : {&host::FaultPlan::cloudOpen, &host::FaultPlan::cloudTransfer}) {
        Faults() = {};
        Faults().*step = Fault::Fail;
        Manager().SaveCloudGame();
        ExpectNotice("Message_SaveFail");
    }
    EXPECT_EQ(ReadFile(SlotPath()), copy);
}

TEST_F(GamesServiceTest, SaveAndQuitUploadsFirst) {
    driver.PressKey(Key::Back);
    driver.TapWhenReady("QuitGame_SaveQuit", 5);
    EXPECT_TRUE(driver.WaitUntil([] { return World::Current().IsQuitting(); }, 2));
    // Checked as soon as the game is quitting, so the copy must have been written before the quit
    // and not alongside it.
    EXPECT_TRUE(FileExists(SlotPath()));
}

TEST_F(GamesServiceTest, SaveAndQuitStaysWithANoticeWhenTheCopyIsNotMade) {
    for (Fault host::FaultPlan::*step : {&host::FaultPlan::cloudOpen, &host::FaultPlan::cloudTransfer}) {
        Faults() = {};
        Faults().*step = Fault::Fail;
        driver.PressKey(Key::Back);
        driver.TapWhenReady("QuitGame_SaveQuit", 5);
        ExpectNotice("Message_SaveFail");
        EXPECT_FALSE(World::Current().IsQuitting());
        EXPECT_FALSE(FileExists(SlotPath()));
        // The question stays open after the notice. It is closed here so that Back opens it afresh
        // in the next round.
        driver.TapWhenReady("Common_Cancel", 5);
    }
    // The same taps without a fault upload and quit, which shows that the failed step was what
    // held the game back.
    Faults() = {};
    driver.PressKey(Key::Back);
    driver.TapWhenReady("QuitGame_SaveQuit", 5);
    EXPECT_TRUE(driver.WaitUntil([] { return World::Current().IsQuitting(); }, 2));
    EXPECT_TRUE(FileExists(SlotPath()));
}

// Signed in, the shop's button would do nothing at all; signed out, it signs in or says why it could not.
TEST_F(GamesServiceTest, TheShopsSignInIsOfferedOnlyWhileSignedOut) {
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Shop");
    const std::string button = "Side/Option_Game_Connect";
    ASSERT_TRUE(driver.IsVisible(button));
    EXPECT_FALSE(driver.CanTap(button)) << "signed in when the game started";

    Faults().signIn = Fault::Fail;
    // A sign-in that fails leaves the player signed out, which is how the test reaches the state
    // where the button is offered.
    GPGSUtil::Instance()->SignIn();
    driver.Wait(0.1f);
    ASSERT_FALSE(GPGSUtil::Instance()->IsAuthenticated);
    driver.Tap(button);
    ExpectNotice("Message_GoogleFail");
    EXPECT_TRUE(driver.CanTap(button));

    Faults() = {};
    driver.Tap(button);
    driver.Wait(0.1f);
    EXPECT_TRUE(GPGSUtil::Instance()->IsAuthenticated);
    EXPECT_FALSE(driver.CanTap(button));
}

TEST_F(GamesServiceTest, ABoardKeepsThePlayersBestAmongRivals) {
    const std::string board = leaderboards::DeepestFloor();
    ASSERT_FALSE(ReplaceFile(DataPath("leaderboards.json"), "{\"" + board + R"(": [
        {"user": "Ada", "value": 30, "date": ""}, {"user": "Bo", "value": 4, "date": ""}]})"));
    host::GamesService& games = host::GamesService::Instance();
    // Of 3, 12 and 7 the best is kept: the later 7 does not replace 12, though its report is still
    // answered with true.
    for (const int score : {3, 12, 7}) games.ReportScore(score, board, [](bool kept) { EXPECT_TRUE(kept); });
    host::ScorePage page;
    // The answer is written into "page" in a later frame, so "page" must outlive the wait for the
    // window below.
    games.LoadScores(board, 1, [&](const host::ScorePage& loaded) { page = loaded; });
    EXPECT_TRUE(page.top.empty()) << "no answer comes inside the call";

    GPGSUtil::Instance()->ShowLeaderboardUI();
    driver.Until("Leaderboards/Backdrop", 1);
    // A page of one holds just Ada with 30. The player's 12 ranks second, ahead of Bo's 4, and is
    // delivered separately although it lies beyond the page.
    ASSERT_EQ(page.top.size(), 1u);
    EXPECT_EQ(page.top.front().userId, "Ada");
    EXPECT_EQ(page.own.value().rank, 2);
    EXPECT_EQ(page.own.value().value, 12);
}

}  // namespace
}  // namespace ember
