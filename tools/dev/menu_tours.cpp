/*
 * Walks through the title scenes, the skill window and the tutorials, and takes a picture at each
 * stop. The title tour starts from a damaged save, the other two from a prepared record inside a
 * level. Between taps they write straight to the record to bring about states that would take long
 * to play for, so the order of writes and taps matters.
 */
#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/window_tour.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/save_file.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "ui/windows/tutorials.h"

namespace ember {
namespace {

void TourTitleScenes(Driver& driver, const Sightseer& shoot) {
    // The damaged file must be in place before the game first reads its save. ReplaceFile returns
    // an error code, so a true result means that it failed.
    if (ReplaceFile(SavePath(), "damaged")) throw DriverError("cannot write into the save folder");
    {
        // The damaged save is the point here: its warning is expected, and only its warning.
        const Log::Capture expected;
        shoot("logo", 1.5f);
        driver.Until("SaveTrouble");
        for (const std::string& error : expected.errors) Log::Error("{}", error);
        if (expected.others.empty()) Log::Error("the damaged save was read without a warning");
    }
    shoot("save-trouble");
    driver.Tap("SaveTrouble/Panel/Buttons/OK");
    shoot("create", 2);
    driver.Tap("Sex_Woman");
    driver.Tap("Create");
    shoot("start");
    driver.Tap("Lang_Button");
    shoot("languages");
    driver.PressKey(Key::Back);
    driver.Tap("DelCharacter");
    shoot("delete");
    driver.Tap("OK");
    driver.TapWhenReady("Title_GoBack");
    shoot("load");
}

void TourSkills(Driver& driver, const Sightseer& shoot) {
    SavePreparedRecord(12);
    EnterLevel(driver);
    // Enough for the skill to be raised below; set before the menu opens, so that the window
    // starts out with it.
    Record().nSP = 2400;
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Skill");
    driver.Tap("Row2");
    driver.Tap("SkillUp");
    shoot("active");
    driver.Tap("Reset");
    shoot("reset");
    // Once the ads are bought off, the video's button is the free reset.
    Record().bNoAds = true;
    shoot("reset-no-ads");
    // Taken back, so that the shots that follow show the window as it is with adverts.
    Record().bNoAds = false;
    driver.PressKey(Key::Back);
    driver.Tap("Classes/Magician");
    driver.Tap("List/Skill_Name_Meteo");
    shoot("locked");
    driver.Tap("List/Skill_Name_EnhancedAttack");
    shoot("passive");
    // Too little for the skill tapped next. Writing to the record doesn't refresh what is on
    // screen, hence the call that updates the text.
    Record().nSP = 100;
    Gamemanager::Instance()->UpdateFotuneText();
    driver.Tap("Row1");
    shoot("short-of-gems");
}

void TourTutorials(Driver& driver, const Sightseer& shoot) {
    SavePreparedRecord(3);
    EnterLevel(driver);
    driver.Wait(2);
    Tutorials& steps = *Tutorials::Instance();
    // Waits for the step's message, takes its picture and confirms it, so that the next step can
    // come up. The steps must therefore be read in the order in which they appear.
    const auto read = [&](const std::string& step) {
        driver.Until("Mess_" + step, 5);
        shoot(step, 0.4f);
        driver.PressKey(Key::Confirm);
    };
    // Both are started before either is read: the attack's message is looked for once the
    // movement's has been confirmed.
    steps.Start(steps._Start_Tuto_Movement());
    steps.Start_Tuto_Attack();
    read("Movement");
    read("Attack");
    steps.Start_Tuto_Loot();
    read("Loot");
    steps.Start_Tuto_Menu();
    read("OpenMenu");
    steps.Start_Tuto_WeaponSlot();
    read("WeaponSlot");
    // Marks the step as not yet seen before the way into another level that should bring it up.
    // The same is done for the menu's steps further down.
    Record().bTutorial_LevelSelect = false;
    driver.Tap("ModeButtons/Challenge");
    driver.TapWhenReady("Go");
    driver.TapWhenReady("Loading_Descend");
    read("LvSelect");
    driver.Wait(1);
    steps.Start(steps._Start_Tuto_CloudSave());
    read("CloudSave");
    Record().bTutorial_Menu = false;
    driver.PressKey(Key::Menu);
    // Opening the menu once brings up these four steps one after another, each after the one
    // before is confirmed.
    for (const char* step : {"Menu_Inven", "Menu_Shop", "Menu_Skill", "Menu_Merc"}) read(step);
}

const Listed<WindowTour> kTitleTour{{"title", TourTitleScenes}};
const Listed<WindowTour> kSkillTour{{"skills", TourSkills}};
const Listed<WindowTour> kTutorialTour{{"tutorial", TourTutorials}};

}  // namespace
}  // namespace ember
