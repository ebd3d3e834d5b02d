#include "ui/windows/tutorials.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "content/kit/theme.h"
#include "game/text/floor_name.h"
#include "game/title.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "platform/ui/stick.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "support/level_test.h"
#include "ui/windows/ui_scaler.h"

namespace ember {
namespace {

class Tutorial : public LevelTest {
protected:
    static Tutorials& Steps() { return *Tutorials::Instance(); }

    void Dismiss(const std::string& step) {
        driver.Until("Mess_" + step, 5);
        EXPECT_EQ(Time::Scale(), 0) << step;
        driver.TapWhenReady("Mess_" + step + "/OK");
    }
    void DismissMenuChain() {
        for (const char* step : {"Menu_Inven", "Menu_Shop", "Menu_Skill"}) Dismiss(step);
        EXPECT_FALSE(Record().bTutorial_Menu);
        Dismiss("Menu_Merc");
    }

    // The step's message stands clear of the frame that it explains, on the screen: at 640 x 360 it moves beside the
    // frame, at 480 x 270 it must shrink to fit there too, and where it has room it stands where it always has.
    void ExpectItsMessageClearOfItsFrame(const std::string& step) {
        SCOPED_TRACE(step);
        const auto boxOf = [this](const std::string& name) {
            return ui::Rect::Of(*driver.FindVisible(name)).ScreenBox();
        };
        for (const Screen screen : {Screen{640, 360}, Screen{480, 270}, Screen{720, 1280}, Screen{1280, 720}}) {
            SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
            Global<Screen>() = screen;
            for (int frame = 0; frame < 3; ++frame) driver.Step();  // the scalers, the frames, then the messages
            const std::optional<ui::Box> message = boxOf("Mess_" + step), frame = boxOf("Mask_" + step);
            ASSERT_TRUE(message && frame);
            constexpr float kApart = 4;
            EXPECT_TRUE(message->Intersection({frame->min - kApart, frame->max + kApart}).Empty())
                << fmt::format("message {},{} to {},{}; frame {},{} to {},{}", message->min.x, message->min.y,
                               message->max.x, message->max.y, frame->min.x, frame->min.y, frame->max.x, frame->max.y);
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(message->min, Vec2(0))) &&
                        glm::all(glm::lessThanEqual(message->max, screen.Size())));
            if (screen.width == 1280) {
                EXPECT_EQ(message->Center(), Vec2(640, 320));
            }
        }
    }

    void ReachTheMovementStep() {
        while (!driver.IsVisible("Mess_Movement")) {
            ASSERT_LT(Time::RealNow(), 60);
            ASSERT_FALSE(HeroCanAct());
            driver.PressKey(Key::Confirm);
            driver.Wait(0.2f);
        }
    }
};

TEST_F(Tutorial, ANewCharacterLearnsToMoveOnceBeforePlayBegins) {
    ReachTheMovementStep();
    Dismiss("Movement");
    ExpectPlay();
    driver.SetStick({1, 0});
    const Vec3 start = TheHero().Position();
    driver.Wait(0.3f);
    EXPECT_GT(Distance(TheHero().Position(), start), 0.3f);

    driver.Restart();
    driver.WaitUntil([] { return MyInfo::Instance().currentCharInfo != nullptr; });
    EXPECT_TRUE(Record().bTutorial_Movement);
}

// The step's corner is drawn at the play screen's scale, as its stick is, and its page no smaller than reads well. Its
// frame follows the stick's area and is stretched rather than scaled, so the key caps on it shrink by their grid's
// cells: at the play screen's size, less their gaps, on every shape, above the stick and inside the frame.
TEST_F(Tutorial, TheMovementStepsStickIsDrawnAsThePlayScreensAtEveryShapeOfWindow) {
    ReachTheMovementStep();
    driver.Wait(0.5f);  // the page has opened
    const auto boxOf = [](Entity& entity) { return ui::Rect::Of(entity).ScreenBox().value(); };
    const auto within = [](const ui::Box& inner, const ui::Box& outer) {
        return glm::all(glm::greaterThanEqual(inner.min, outer.min - 0.5f)) &&
               glm::all(glm::lessThanEqual(inner.max, outer.max + 0.5f));
    };
    const Ref<Entity> keys = Steps().Mask_Movement->Find("Keys");
    ASSERT_TRUE(keys && keys->Get<UI_GridScaler>());
    for (const Screen screen : {Screen{1280, 720}, Screen{720, 1280}, Screen{1080, 1920}, Screen{1080, 2400},
                                Screen{1024, 768}, Screen{2560, 1080}, Screen{640, 360}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        Global<Screen>() = screen;
        driver.Step();  // the scalers follow the window's new shape
        driver.Step();  // and the frame the area
        const float play = ui::Interface::Get().stick->GetEntity().GetInParents<ui::Canvas>()->Scale(screen.Size());
        const ui::Box stick = boxOf(*Steps().JoystickBase), frame = boxOf(*Steps().Mask_Movement);
        EXPECT_NEAR(stick.Size().x, 160 * play, 0.5f);
        EXPECT_NEAR(stick.Center().x, 128 * play, 0.5f);
        EXPECT_NEAR(screen.Size().y - stick.Center().y, 120 * play, 0.5f);
        EXPECT_TRUE(within(stick, frame));
        int caps = 0;
        for (const Ref<Entity>& cell : keys->Children()) {
            const Ref<Entity> cap = cell->Find("Cap");
            if (!cap) continue;
            const ui::Box box = boxOf(*cap);
            EXPECT_LE(box.Size().x, 36 * play + 0.5f);
            EXPECT_GT(box.Size().x, 0.66f * 36 * play);
            EXPECT_TRUE(within(box, frame));
            EXPECT_LE(box.max.y, stick.min.y);
            ++caps;
        }
        EXPECT_EQ(caps, 4);
        EXPECT_NEAR(boxOf(*Steps().Mess_Movement).Size().x, 600 * std::max(play, kit::kReadableDensity), 0.5f);
    }
}

// A small window draws the messages larger than the play screen, to be read; each moves off what it points at.
TEST_F(Tutorial, EveryStepsMessageStandsClearOfWhatItPointsAt) {
    Begin(1);
    Record().bTutorial_Attack = Record().bTutorial_Loot = Record().bTutorial_OpenInven = false;
    Record().bTutorial_WeaponSlot = Record().bTutorial_Menu = false;
    Steps().Start(Steps()._Start_Tuto_Movement());
    Steps().Start_Tuto_Attack();
    Steps().Start_Tuto_Loot();
    Steps().Start_Tuto_Menu();
    Steps().Start_Tuto_WeaponSlot();
    for (const std::string step : {"Movement", "Attack", "Loot", "OpenMenu", "WeaponSlot"}) {
        driver.Until("Mess_" + step, 5);
        driver.Wait(0.4f);  // the page has opened
        ExpectItsMessageClearOfItsFrame(step);
        driver.PressKey(Key::Confirm);
    }
    driver.Wait(0.5f);
    driver.PressKey(Key::Menu);
    for (const std::string step : {"Menu_Inven", "Menu_Shop", "Menu_Skill", "Menu_Merc"}) {
        driver.Until("Mess_" + step, 5);
        driver.Wait(0.4f);
        ExpectItsMessageClearOfItsFrame(step);
        driver.PressKey(Key::Confirm);
    }
}

TEST_F(Tutorial, StepsThatFallDueTogetherTakeTurnsAndEachMarksItsControl) {
    Begin(1);
    Record().bTutorial_OpenInven = Record().bTutorial_Attack = Record().bTutorial_WeaponSlot = false;
    Steps().Start_Tuto_Menu();
    Steps().Start_Tuto_Attack();
    Steps().Start_Tuto_Attack();
    Steps().Start_Tuto_WeaponSlot();
    for (const std::string step : {"OpenMenu", "Attack", "WeaponSlot"}) {
        driver.Until("Mask_" + step, 5);
        driver.Step();
        EXPECT_TRUE(driver.FindVisible("Mask_" + step)->Get<ui::Image>()->IsEnabled()) << step;
        // Esc puts a step away as it does every notice, and does not ask to quit.
        driver.Until("Mess_" + step, 5);
        EXPECT_TRUE(driver.IsVisible("Mess_" + step + "/OK/Key")) << step;
        driver.PressKey(Key::Back);
        EXPECT_FALSE(driver.IsVisible("QuitGame")) << step;
    }
    driver.Wait(2);
    EXPECT_TRUE(HeroCanAct());
    EXPECT_TRUE(Record().bTutorial_OpenInven && Record().bTutorial_Attack && Record().bTutorial_WeaponSlot);
}

// A step about the play screen, asked for a second before it shows, gives way to the menu opened in that second: the
// menu's own pages come first, over it, and the step comes once the menu has closed, with what it points at in view.
TEST_F(Tutorial, AStepAboutThePlayScreenWaitsForTheMenuOpenedBeforeItShows) {
    for (const std::string step : {"Movement", "OpenMenu"}) {
        SCOPED_TRACE(step);
        if (step == "Movement") {
            // A new character, whose first step is asked for as the floor's door is passed.
            while (!driver.IsVisible("Loading_Descend")) {
                ASSERT_LT(Time::RealNow(), 60);
                driver.PressKey(Key::Confirm);
                driver.Wait(0.2f);
            }
            driver.TapWhenReady("Loading_Descend");
            ASSERT_TRUE(driver.WaitUntil([] { return Steps().current_Tutorial == Tutorials::TUTORIAL_MOVEMENT; }, 5));
        } else {
            driver.Restart();
            Begin(1);
            Record().bTutorial_Menu = false;
            Steps().Start_Tuto_Menu();
        }
        driver.Step();
        driver.PressKey(Key::Menu);
        DismissMenuChain();
        EXPECT_EQ(Time::Scale(), 0) << "the menu still stops the game";
        driver.Wait(2);
        EXPECT_FALSE(driver.IsVisible("Mess_" + step)) << "nothing comes up over the open menu";

        driver.PressKey(Key::Back);
        Dismiss(step);
        EXPECT_TRUE(driver.IsVisible("Canvas(Overlay)/MenuButton"));
        ExpectPlay();
    }
}

// The first opening of the menu, by keys alone: the arrows mark each page's button, Enter or Esc turns one page
// at a time, and no key reaches the bag behind the pages or closes the menu.
TEST_F(Tutorial, TheMenuChainReadsAndClosesByKeysAloneWithoutReachingThePageBehind) {
    Begin(1);
    Record().bTutorial_Menu = false;
    driver.PressKey(Key::Menu);
    const struct {
        const char* step;
        std::vector<Key> keys;
    } pages[] = {
        {"Menu_Inven", {Key::Down, Key::Right, Key::Confirm}},
        {"Menu_Shop", {Key::Left, Key::Back}},
        {"Menu_Skill", {Key::Confirm}},
        {"Menu_Merc", {Key::Up, Key::Confirm}},
    };
    for (const auto& [step, keys] : pages) {
        SCOPED_TRACE(step);
        driver.Until(std::string("Mess_") + step, 5);
        for (const Key key : keys) {
            if (key == Key::Confirm || key == Key::Back) {
                const Ref<Entity> ok = driver.FindVisible(std::string("Mess_") + step + "/OK");
                EXPECT_EQ(ui::Interface::Get().KeyMarked(), ok->Get<ui::Button>().Get());
            }
            driver.PressKey(key);
            driver.Wait(0.2f);
        }
        EXPECT_FALSE(driver.IsVisible(std::string("Mess_") + step));
        EXPECT_FALSE(driver.IsVisible("Tooltips/InvenTooltip"));
        EXPECT_TRUE(driver.IsVisible("Canvas(Menu)/Cover"));
    }
    EXPECT_TRUE(Record().bTutorial_Menu);
    // The mark goes on to the bag, once the last page has gone.
    driver.PressKey(Key::Down);
    const ui::Control* marked = ui::Interface::Get().KeyMarked();
    ASSERT_NE(marked, nullptr);
    EXPECT_NE(marked->GetEntity().Path().find("Pages/Inven"), std::string::npos) << marked->GetEntity().Path();
}

// A step asked for just before the level is left, or as the hero falls, waits for play: not over the next floor's door,
// where time runs on and what it points at is not there, nor over the fall and the defeat window.
TEST_F(Tutorial, AStepAskedForAsPlayEndsWaitsForPlayToComeBack) {
    Begin(3);
    Record().bTutorial_OpenInven = false;
    Steps().Start_Tuto_Menu();  // an item picked up, and within its second the floors are chosen
    driver.Step();
    driver.PressKey(Key::Floors);
    driver.TapWhenReady("LevelSelector/Panel/Choice/Floors/Content/2");
    driver.Until("Loading_Descend");
    driver.Wait(2);
    EXPECT_FALSE(driver.IsVisible("Mess_OpenMenu")) << "over the door";
    driver.TapWhenReady("Loading_Descend");
    Dismiss("OpenMenu");
    ExpectPlay();
    EXPECT_EQ(CurrentLevel(), 2);

    Record().bTutorial_Loot = false;
    KillHero();
    Steps().Start_Tuto_Loot();
    driver.Wait(2);
    EXPECT_FALSE(driver.IsVisible("Mess_Loot")) << "over the fall";
    driver.TapWhenReady("Video");
    driver.Until("Mess_Loot", 20);  // the video and the rise
    Dismiss("Loot");
    ExpectPlay();
    EXPECT_TRUE(Record().bTutorial_OpenInven && Record().bTutorial_Loot);
}

// A level left while its name still comes in takes its banner along: the next level's first lesson stands over play,
// not over the last level's name, and the next level's banner comes after it.
TEST_F(Tutorial, ALevelLeftDuringItsTitleLeavesNoBannerUnderTheNextLevelsLesson) {
    EnterWhileTheFloorsNameComesIn();
    const Title& title = *Manager().title;
    Record().bTutorial_Movement = false;
    driver.PressKey(Key::Floors);
    driver.TapWhenReady("LevelSelector/Panel/Choice/Floors/Content/1");
    driver.TapWhenReady("Loading_Descend");
    driver.Until("Mess_Movement", 5);
    EXPECT_FALSE(title.EndTween->Shows());
    Dismiss("Movement");
    driver.Wait(0.2f);
    EXPECT_TRUE(title.EndTween->Shows());
    EXPECT_EQ(title.textFloor->GetText(), FloorName(1));
}

TEST_F(Tutorial, TheFirstChallengePointsAtAFloorButtonThatCanBeSeen) {
    Begin(2);
    Record().bTutorial_LevelSelect = false;
    driver.Tap("ModeButtons/Challenge");
    driver.TapWhenReady("Go");
    driver.TapWhenReady("Loading_Descend");
    driver.Until("Mess_LvSelect", 5);
    driver.Wait(0.5f);
    EXPECT_TRUE(driver.IsVisible("ModeButtons/LevelSelect"));
    EXPECT_TRUE(driver.FindVisible("Mask_LvSelect")->Get<ui::Image>()->IsEnabled());
    ExpectItsMessageClearOfItsFrame("LvSelect");
    Dismiss("LvSelect");
    EXPECT_FALSE(driver.CanTap("ModeButtons/Wave")) << "no other run may begin during the title";
    ExpectPlay();
    driver.TapWhenReady("ModeButtons/LevelSelect");
}

TEST_F(Tutorial, AKeyLetGoUnderAStepDoesNotStayHeld) {
    Begin(1);
    driver.SetKey(Key::Attack, true);
    driver.SetKey(Key::Up, true);
    driver.Wait(0.3f);
    Steps().Start_Tuto_Loot();
    driver.Wait(0.5f);
    driver.SetKey(Key::Attack, false);
    driver.SetKey(Key::Up, false);
    Dismiss("Loot");
    driver.Wait(2);
    EXPECT_EQ(TheHero().currentState, TheHero().state_Idle.get());
}

// A tutorial names the keys by their English caption in braces, which become the caps of the player's keyboard.
TEST(KeyCapsInTexts, EachKeyInBracesIsPrintedAsItsCap) {
    EXPECT_EQ(kit::WithKeyCaps("use {W}, {A} or {Space}; {Q} drinks"), "use W, A or Space; Q drinks");
    EXPECT_EQ(kit::WithKeyCaps("{Nothing} and { alone"), "{Nothing} and { alone");
}

}  // namespace
}  // namespace ember
