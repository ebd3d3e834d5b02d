#include "dev/pilot/pilot.h"
#include "enemies/enemy_base.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/wave_manager.h"
#include "game/text/localized_label.h"
#include "hero/hero_weapon_info.h"
#include "platform/host/games_service.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "services/leaderboards.h"
#include "support/level_test.h"
#include "ui/windows/chalange_mode.h"
#include "ui/windows/level_selector.h"
#include "ui/windows/wave_mode.h"

namespace ember {
namespace {

class Runs : public LevelTest {
protected:
    // From level 3, through the wave window, a mighty paladin clears the chosen wave.
    bool ClearAWave(int wave) {
        Begin(3);
        return ClearAWaveFromHere(wave);
    }

    bool ClearAWaveFromHere(int wave) {
        Record().nMaxWave = Record().nCurrentWave = wave;
        driver.Tap("ModeButtons/Wave");
        driver.TapWhenReady("Go");
        driver.Wait(2);
        EnterLevel(driver);
        MakeHeroMighty();
        pilot.emplace(driver, eWeaponType_DoubleHand);
        return pilot->PlayLevel().cleared;
    }

    std::optional<Pilot> pilot;
};

TEST_F(Runs, AWaveRunRaisesTheBestWaveAndTheSelectorLeadsBack) {
    ASSERT_TRUE(ClearAWave(1));
    EXPECT_TRUE(driver.IsVisible("WaveResult"));
    pilot->GoOn();
    EXPECT_EQ(Record().nMaxWave, 2);
    EXPECT_EQ(Manager().currentGameMode, GameMode_Wave);
    EXPECT_EQ(Record().nMaxFloor, 6);
    EXPECT_FALSE(LevelWasPassed(3));

    driver.TapWhenReady("ModeButtons/LevelSelect");
    driver.TapWhenReady("3/Bt");
    EnterLevel(driver);
    EXPECT_EQ(Manager().currentGameMode, GameMode_Floor);
    EXPECT_FALSE(Manager().bWaveRun);
}

TEST_F(Runs, ABestWaveFromTheThirdOnIsPostedToItsBoard) {
    ASSERT_TRUE(ClearAWave(3));
    driver.TapWhenReady("WaveResult/Window/Panel/Buttons/Game_Result_Leader");
    driver.Until("Leaderboards/Backdrop", 3);

    host::ScorePage page;
    host::GamesService::Instance().LoadScores(leaderboards::HighestWave(), 1,
                                              [&](const host::ScorePage& loaded) { page = loaded; });
    driver.Wait(1);
    ASSERT_TRUE(page.own.has_value());
    EXPECT_EQ(page.own->value, 3);
}

TEST_F(Runs, AClearedChallengeCarriesOnFromItsLevel) {
    Begin(2);
    driver.Tap("ModeButtons/Challenge");
    driver.TapWhenReady("Go");
    driver.Wait(2);
    EnterLevel(driver);
    EXPECT_EQ(CurrentLevel(), 7);
    MakeHeroMighty();

    Pilot pilot(driver, eWeaponType_DoubleHand);
    ASSERT_TRUE(pilot.PlayLevel().cleared);
    EXPECT_FALSE(driver.IsVisible("ChallengeAgain"));
    pilot.GoOn();
    EXPECT_EQ(Record().nMaxFloor, 16);
    EXPECT_FALSE(Manager().bChalangeMode);
}

TEST_F(Runs, AChallengeBegunDeadStartsAliveAndGivingUpReturnsToTheDeepestLevel) {
    Begin(2);
    KillHero();
    Manager().BuildChallenge(27);
    EnterLevel(driver);
    EXPECT_EQ(CurrentLevel(), 27);

    // Enter gives up, as it tries a floor again outside a challenge run: one press, as the key shown on it says.
    KillHero();
    driver.Until("GiveUp");
    driver.Wait(1);
    driver.PressKey(Key::Confirm);
    driver.Wait(0.1f);
    EXPECT_FALSE(driver.IsVisible("GiveUp"));
    EnterLevel(driver);
    EXPECT_EQ(CurrentLevel(), 2);
    EXPECT_FALSE(Manager().bChalangeMode);
}

// The floor lesson of a first challenge run shows the mode buttons, and with them none that the run has put away.
TEST_F(Runs, AChallengesFloorLessonShowsNoChallengeButton) {
    Begin(2);
    Record().bTutorial_LevelSelect = false;
    driver.PressKey(Key::Challenge);
    driver.TapWhenReady("Go");
    driver.TapWhenReady("Loading/Continue");
    driver.Until("Mess_LvSelect/OK");
    EXPECT_TRUE(driver.IsVisible("ModeButtons/LevelSelect"));
    EXPECT_FALSE(driver.IsVisible("ModeButtons/Challenge"));
}

// The keeper felled in the step that ends the run otherwise: after the time is up the run was lost, and giving up
// returns to the deepest level as before; a hero who falls as his blow lands has won it, and the save says so.
TEST_F(Runs, AChallengesKeeperFelledAsItsTimeRunsOutWinsNothing) {
    const struct {
        const char* what;
        bool timeUp;
        int deepestAfter;
    } cases[] = {{"the time ran out", true, 2}, {"the hero fell", false, 7}};
    for (const auto& [what, timeUp, deepestAfter] : cases) {
        Begin(2);
        Manager().BuildChallenge(7);
        EnterLevel(driver);
        Manager().DungeonKeeper_Gen();
        driver.Wait(1);
        EnemyBase& keeper = *Manager().heroAndDKSpawner->DKEnemy;
        keeper.GetEntity().SetPosition(TheHero().Position());
        if (timeUp) Manager().TimeFail();
        Ref<HeroWeaponInfo> blow = Entity::Create("Blow").SetPosition(keeper.Position()).Add<HeroWeaponInfo>();
        blow->Attacker = TheHero().GetEntity();
        keeper.currentHP = Decimal(0.001f);
        keeper.SetDamage(*blow);
        if (!timeUp) {
            Record().stat.fCurHP = Record().stat.fDestHP = 0;
            TheHero().Die();
        }
        ASSERT_TRUE(driver.WaitUntil([] { return bool(FindEntity("ExitPortal")); }, 3)) << what;
        driver.Wait(0.2f);  // the record is taken in the same second as the portal comes
        driver.TapWhenReady("GiveUp");
        driver.Restart();
        EnterLevel(driver);
        EXPECT_EQ(CurrentLevel(), deepestAfter) << what;
        EXPECT_EQ(Record().nMaxFloor, 2 * deepestAfter) << what;
        driver.Restart();
    }
}

// The arena's button stays on the play screen through a challenge run.
TEST_F(Runs, AnArenaRunBegunInAChallengeEndsItAndCountsOnlyItsWave) {
    Begin(2);
    Manager().BuildChallenge(7);
    EnterLevel(driver);
    ASSERT_TRUE(ClearAWaveFromHere(1));
    EXPECT_TRUE(WaveManager::Instance()->BomulBox->IsActive()) << "the arena's own chest";
    EXPECT_FALSE(Manager().bChalangeMode);
    driver.Restart();
    EnterLevel(driver);
    EXPECT_EQ(Record().nMaxFloor, 4);
}

// An arena met on the way down pays as a floor does, with the dungeon's party: its door must not promise the arena
// run's party of five and gems multiplied by the arena's level.
TEST_F(Runs, OnlyTheArenaRunsDoorPromisesItsPartyAndItsGems) {
    Begin(5);
    EXPECT_EQ(Manager().loadingHint->key, "Game_Arena_Hint");
    driver.Tap("ModeButtons/Wave");
    driver.TapWhenReady("Go");
    driver.Wait(2);
    EnterLevel(driver);
    EXPECT_EQ(Manager().loadingHint->key, "Game_Wave_Hint");
}

// Best level 12: the run may be 17, 22, 27, 32 or 37, and the arrow that can go no further is greyed and does nothing.
TEST_F(Runs, TheChallengesArrowsGreyAtTheEndsOfItsChoice) {
    Begin(2);
    Record().nMaxFloor = 2 * 12;
    driver.PressKey(Key::Challenge);
    driver.Until("ChallengeWindow/Panel");
    const ChalangeMode& window = *FindEntity("ChallengeWindow")->Get<ChalangeMode>();
    const struct {
        Key key;
        int level;
        bool down, up;
    } steps[] = {{Key::Left, 17, false, true}, {Key::Right, 22, true, true},  {Key::Right, 27, true, true},
                 {Key::Right, 32, true, true}, {Key::Right, 37, true, false}, {Key::Right, 37, true, false},
                 {Key::Left, 32, true, true}};
    for (const auto& [key, level, down, up] : steps) {
        driver.PressKey(key);
        driver.Wait(0.2f);
        EXPECT_EQ(window.nChalangeFloor, level);
        EXPECT_EQ(window.Down->interactable, down) << "at " << level;
        EXPECT_EQ(window.Up->interactable, up) << "at " << level;
    }
}

// Enter held to the lowest or the highest wave: the arrow that hides hands the mark to the other one, not to the first
// of the party, whom the next Enter would open and the one after that dismiss.
TEST_F(Runs, EnterSteppingTheWaveToAnEndKeepsTheMarkOnTheArrows) {
    Begin(2);
    Record().nMaxWave = 4;
    Record().nCurrentWave = 2;
    driver.Tap("ModeButtons/Wave");
    driver.Wait(1);
    const WaveMode& window = *FindEntity("WaveWindow")->Get<WaveMode>();
    for (int presses = 0; ui::Interface::Get().KeyMarked() != window.Down.Get(); ++presses) {
        ASSERT_LT(presses, 6) << "no arrow leads to the lower arrow";
        driver.PressKey(ui::Interface::Get().KeyMarked() == window.Up.Get() ? Key::Left : Key::Up);
        driver.Wait(0.3f);
    }
    const struct {
        int wave;
        const ui::Button* marked;
    } steps[] = {{1, window.Up.Get()}, {2, window.Up.Get()}, {3, window.Up.Get()}, {4, window.Down.Get()}};
    for (const auto& [wave, marked] : steps) {
        driver.PressKey(Key::Confirm);
        driver.Wait(0.3f);
        EXPECT_EQ(Record().nCurrentWave, wave);
        EXPECT_EQ(ui::Interface::Get().KeyMarked(), marked) << "at wave " << wave;
    }
    EXPECT_FALSE(driver.IsVisible("WaveListDetails/Panel"));
}

// Opened again after the arrows were used, the window's mark stands on the way into battle, as every window's does on
// its main button, and not on the first place of the party.
TEST_F(Runs, TheWaveWindowComesUpMarkedOnItsGoButton) {
    Begin(2);
    const WaveMode& window = *FindEntity("WaveWindow")->Get<WaveMode>();
    for (int opening = 0; opening < 2; ++opening) {
        driver.PressKey(Key::Arena);
        driver.Wait(1);
        if (opening == 0) driver.PressKey(Key::Down);  // the first arrow only shows the mark
        driver.Wait(0.3f);
        EXPECT_EQ(ui::Interface::Get().KeyMarked(), window.ChalangeButton.Get()) << "opening " << opening;
        driver.PressKey(Key::Back);
        driver.Wait(1);
    }
}

TEST_F(Runs, TheSelectorsBandWidensWithDepth) {
    Begin(1);
    const Entity& grid = *Manager().levelSelector->Get<LevelSelector>()->Grid;
    const struct { int deepest, first; } cases[] = {{1, 1}, {12, 2}, {50, 39}, {100, 88}, {4549, 4449}, {9000, 8900}};
    for (const auto& [deepest, first] : cases) {
        Record().nMaxFloor = 2 * deepest;
        driver.TapWhenReady("ModeButtons/LevelSelect");
        driver.Wait(0.5f);
        ASSERT_EQ(grid.ChildCount(), deepest - first + 1);
        EXPECT_EQ(grid.Child(0).Name(), std::to_string(first));
        EXPECT_TRUE(driver.CanTap(std::to_string(deepest) + "/Bt"));
        driver.TapWhenReady("LevelSelector/Panel/Menu_Exit");
    }
}

TEST_F(Runs, KeysAloneChangeClassAndChooseAFloor) {
    Begin(5);
    const struct {
        Key key;
        eWeaponType heroClass;
    } tabs[] = {{Key::Gun, eWeaponType_Pistol}, {Key::Magic, eWeaponType_Wand}, {Key::Melee, eWeaponType_DoubleHand}};
    for (const auto& [key, heroClass] : tabs) {
        driver.PressKey(key);
        EXPECT_EQ(Record().WeaponType, heroClass);
        driver.Wait(2);  // the tabs answer again once the weapon is changed
    }

    // The arrows stop at either end of the band.
    Record().nMaxFloor = 2 * 8;
    driver.PressKey(Key::Floors);
    driver.Until("LevelSelector/Panel");
    for (int i = 0; i < 9; ++i) driver.PressKey(Key::Right);
    for (int i = 0; i < 5; ++i) driver.PressKey(Key::Left);
    driver.PressKey(Key::Confirm);
    EnterLevel(driver);
    EXPECT_EQ(CurrentLevel(), 3);

    // The mark starts on the floor being played.
    driver.Wait(2);
    driver.PressKey(Key::Floors);
    driver.Until("LevelSelector/Panel");
    driver.PressKey(Key::Left);
    driver.PressKey(Key::Confirm);
    EnterLevel(driver);
    EXPECT_EQ(CurrentLevel(), 2);
}

}  // namespace
}  // namespace ember
