/*
 * Plays two scripted runs through a level and takes a picture at each window on the way. One run
 * goes well, up to the results and the top ten; the other meets death and the end of the time.
 * Both save a prepared record before they enter the level, then mix taps with direct calls to the
 * manager where a window would take long to reach by play. The steps build on each other, so a
 * window left open or a hero left elsewhere changes the shots that follow.
 */
#include "dev/driver.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/window_tour.h"
#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "hero/hero.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"
#include "ui/windows/guardian_menu.h"
#include "ui/windows/message_box.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

// The play screen, its banners and the windows of the level loop, each as the player meets it.
void TourLevelWindows(Driver& driver, const Sightseer& shoot) {
    // Back closes the window again, so that the next button can be reached.
    const auto visit = [&](const char* button, const char* name) {
        driver.TapWhenReady(button);
        shoot(name);
        driver.PressKey(Key::Back);
    };

    SavePreparedRecord(12);
    // Confirm is pressed at each check until the manager exists, which gets past the scenes before
    // the game. From then on the presses stop, so that they don't dismiss the loading screen
    // before its shot.
    driver.WaitUntil([&] {
        if (!Gamemanager::Instance()) driver.PressKey(Key::Confirm);
        return driver.IsVisible("Loading_Descend");
    });
    shoot("loading");
    EnterLevel(driver);
    shoot("title", 0);

    Gamemanager& manager = *Gamemanager::Instance();
    Hero::Instance()->GetEntity().SetLayer("GSW");
    visit("ModeButtons/LevelSelect", "floors");
    visit("ModeButtons/Wave", "wave");
    visit("ModeButtons/Challenge", "challenge");
    visit("MenuButton", "menu");
    manager.OpenQuitDialog();
    shoot("quit");
    manager.CancelQuitGame();
    manager.MessageBox->Open_Notice("Message_Resufailed", "Message_NoGold");
    shoot("notice");
    manager.MessageBox->Close_Notice();

    for (int kill = 0; kill < 20; ++kill) manager.IncreaseStepBar();
    // One level short of 20, so that the experience added next brings on the banner of level 20
    // awaited below.
    Record().nLevel = 19;
    manager.AddXP(190);
    driver.Until("Lv20Open/Banner");
    MessageLine::Instance()->AddMessage([] { return LocalizationText::GetText("Message_MercSlot"); }, 0);
    MessageLine::Instance()->AddMessage([] { return LocalizationText::GetText("Game_Enchant_sucessWeapon"); }, 1);
    shoot("new-skills");
    driver.Wait(3);
    manager.DungeonKeeper_Gen();
    shoot("keeper");

    driver.Wait(4);
    // Back on the "Player" layer before the walk to the altar, after the window shots were taken
    // on another one.
    Hero::Instance()->GetEntity().SetLayer("Player");
    // Kept so that the hero can leave the altar again before the portal is placed in front of him.
    const Vec3 start = Hero::Instance()->Position();
    MoveHeroTo(driver, FindEntity("Guadians")->Position());
    shoot("altar");
    MoveHeroTo(driver, start);
    Instantiate(LoadTemplate("Dungeons/ExitPortal"), Hero::Instance()->Position() + kForward);
    shoot("portal");
    // Set before the tap that leads to the result.
    manager.nGoldInDungeon = 1240;
    manager.nSPInDungeon = 86;
    driver.Tap("NextLevelButton");
    shoot("result", 3);
    driver.Tap("Panel/TopTen");
    shoot("top-ten", 3);
    driver.TapWhenReady("TopTen/Buttons/Menu_Exit");
    manager.CloseLevelResultWindow();
    // Has to be set before the portal is entered, so that the same exit ends a wave run this time.
    manager.bWaveRun = true;
    manager.EnterExitPortal();
    shoot("wave-result", 3);
}

// The windows of a level that went badly, and the altar's reward.
void TourSetbacks(Driver& driver, const Sightseer& shoot) {
    SavePreparedRecord(12);
    EnterLevel(driver);
    driver.Wait(2);
    Gamemanager& manager = *Gamemanager::Instance();
    Hero& hero = *Hero::Instance();

    const Vec3 start = hero.Position();
    MoveHeroTo(driver, FindEntity("Guadians")->Position());
    // Calls the altar's success directly instead of playing for it. The two shots below catch
    // successive moments of this one call.
    FindComponent<GuardianMenu>()->Success(true);
    shoot("altar-gathering", 1.5f);
    shoot("altar-success", 1.3f);
    MoveHeroTo(driver, start);

    // Both health values go to zero before Die, so that the record agrees with the death.
    Record().stat.fCurHP = Record().stat.fDestHP = 0;
    hero.Die();
    driver.Until("Retry");
    shoot("death");
    driver.TapWhenReady("Retry");
    EnterLevel(driver);

    // Leaves the timer a single second and lets it run out by itself, so the window comes up the
    // way it does in play.
    manager.dungeonTimer->TimeLeft_Sec = 1;
    driver.Until("ContinueExplore");
    shoot("time-out");
    driver.TapWhenReady("ContinueExplore");
    driver.Wait(1);
    manager.EnterExitPortal();
    shoot("late-result", 2);
    driver.Tap("Game_Result_Leader");
    shoot("leaderboards", 3);
}

const Listed<WindowTour> kLevelWindows{{"level", TourLevelWindows}};
const Listed<WindowTour> kSetbacks{{"setback", TourSetbacks}};

}  // namespace
}  // namespace ember
