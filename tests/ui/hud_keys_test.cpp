#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/scene/time.h"
#include "support/level_test.h"

namespace ember {
namespace {

class HudKeys : public LevelTest {};

// The play screen's keys answer from the hero's first moment, while the floor's name still comes in: every key that
// the screen shows once the name has gone shows already then, V changes class and F opens the floor chooser at once.
TEST_F(HudKeys, EveryKeyOfThePlayScreenAnswersWhileTheFloorsNameComesIn) {
    ASSERT_NO_FATAL_FAILURE(EnterWhileTheFloorsNameComesIn());
    const auto keys = [&] {
        std::set<std::string> shown;
        for (const ScreenItem& control : driver.Controls()) shown.insert(control.path);
        return shown;
    };
    const std::set<std::string> early = keys();

    // A class tab's key changes class under the name too; the change plays out in the half second that follows.
    driver.PressKey(Key::Magic);
    EXPECT_EQ(Record().WeaponType, eWeaponType_Wand) << "V under the floor's name";
    ASSERT_TRUE(driver.WaitUntil([] { return TheHero().ReserveWeaponChange == eWeaponType_NONE; }, 2));
    EXPECT_TRUE(driver.IsVisible("Title/Banner")) << "changed while the name still shows";

    driver.PressKey(Key::Floors);
    EXPECT_TRUE(Manager().levelSelector->IsActive()) << "F under the floor's name";
    driver.PressKey(Key::Back);
    EXPECT_FALSE(Manager().levelSelector->IsActive());
    ExpectPlay();

    ASSERT_TRUE(driver.WaitUntil([&] { return !driver.IsVisible("Title/Banner"); }, 5)) << "the title ends";
    const std::set<std::string> late = keys();
    for (const std::string& control : late) EXPECT_TRUE(early.contains(control)) << control << " only after the title";
    EXPECT_EQ(std::ranges::count_if(
                  late, [](const std::string& path) { return path.find("ModeButtons/") != std::string::npos; }),
              3)
        << "F, H and N";
}

// A key goes down while the floor still loads, behind the loading screen, and stays down; Enter then takes the door.
void HoldThroughTheDoor(Driver& driver, Key key) {
    bool held = false;
    for (int presses = 0; !driver.IsVisible("Loading_Descend"); ++presses) {
        ASSERT_LT(presses, 300) << "no floor's door";
        if (!held && driver.IsVisible("Loading")) driver.SetKey(key, held = true);
        if (!held) driver.PressKey(Key::Confirm);
        driver.Wait(0.2f);
    }
    ASSERT_TRUE(held) << "the floor loads behind its screen";
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.IsVisible("Loading_Descend")) << "the held key takes no card";
    driver.PressKey(Key::Confirm);
}

// The hero attacks as soon as he can, for a seasoned character and for a new one whose first steps the tutorials stop
// (Enter takes their cards), and stops when Space rises.
TEST_F(HudKeys, SpaceHeldThroughTheFloorsDoorAttacksOnceTheHeroCanAct) {
    for (const bool seasoned : {false, true}) {
        SCOPED_TRACE(seasoned ? "seasoned" : "new");
        if (seasoned) SavePreparedRecord(1);
        ASSERT_NO_FATAL_FAILURE(HoldThroughTheDoor(driver, Key::Attack));
        bool attacks = false;
        for (int frame = 0; frame < 100 && !attacks; ++frame) {
            driver.Wait(0.1f);
            const bool card = driver.IsVisible("Mess_Movement") || driver.IsVisible("Mess_Attack");
            if (card) driver.PressKey(Key::Confirm);
            attacks = !card && HeroCanAct() && Time::Scale() > 0 && TheHero().bPressed_NormalAttack;
        }
        EXPECT_TRUE(attacks);
        driver.SetKey(Key::Attack, false);
        driver.Wait(0.1f);
        EXPECT_FALSE(TheHero().bPressed_NormalAttack);
        driver.Restart();
        driver.Wait(0.1f);
    }
}

// A skill key held through the door casts once the hero can act, as a held skill button does whenever the hero is
// free, for a seasoned character and for a new one (Enter takes the tutorials' cards).
TEST_F(HudKeys, ASkillKeyHeldThroughTheFloorsDoorCastsOnceTheHeroCanAct) {
    for (const bool seasoned : {false, true}) {
        SCOPED_TRACE(seasoned ? "seasoned" : "new");
        if (seasoned) SavePreparedRecord(1);
        ASSERT_NO_FATAL_FAILURE(HoldThroughTheDoor(driver, Key::Skill1));
        const IHeroState* evasion = &TheHero().SkillSlot(1);
        bool casts = false;
        for (int frame = 0; frame < 300 && !casts; ++frame) {
            driver.Wait(1.0f / 30);
            const bool card = driver.IsVisible("Mess_Movement") || driver.IsVisible("Mess_Attack");
            if (card) driver.PressKey(Key::Confirm);
            casts = TheHero().currentState == evasion;
        }
        EXPECT_TRUE(casts);
        EXPECT_FALSE(TheHero().bNonAttacking);
        driver.SetKey(Key::Skill1, false);
        driver.Wait(0.1f);
        EXPECT_FALSE(TheHero().SkillPressed(1));
        driver.Restart();
        driver.Wait(0.1f);
    }
}

}  // namespace
}  // namespace ember
