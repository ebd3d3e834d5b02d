#include "ui/windows/message_line.h"

#include <fmt/format.h>

#include "allies/open_merc_window.h"
#include "dev/ally_tools.h"
#include "dev/item_tools.h"
#include "game/title.h"
#include "items/open_item_window.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "support/level_test.h"
#include "support/world_test.h"
#include "ui/windows/guardian_menu.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

class MessageLog : public WorldTest {
protected:
    static MessageLine& WithLines(int count) {
        Entity& log = Entity::Create("Log");
        for (int i = 0; i < count; ++i) log.AddChild("Line").SetActive(false).Add<ui::Text>();
        return log.Add<MessageLine>();
    }

    static MessageLine& WithPlates(int count) {
        Entity& log = Entity::Create("Log");
        for (int i = 0; i < count; ++i) {
            Entity& line = log.AddChild("Line").SetActive(false);
            line.Add<ui::Image>();
            line.Add<ui::Text>();
        }
        ui::Rect::Of(log).At(ui::Anchor::TopLeft, {20, -300});
        return log.Add<MessageLine>();
    }

    static std::string Shown(const MessageLine& log) {
        std::string text;
        for (const auto* line : log.activeElem) text += line->message->GetText();
        return text;
    }
};

TEST_F(MessageLog, TheOldestLineGivesWayWhenTheLogIsFull) {
    for (const auto& [lines, expected] : {std::pair{8, "234567"}, {6, "234567"}, {2, "67"}}) {
        MessageLine& log = WithLines(lines);
        for (int i = 1; i <= 7; ++i) log.AddMessage(std::to_string(i), 0);
        EXPECT_EQ(Shown(log), expected);
    }
}

// Holding a button on its cooldown must not fill the log with one refusal.
TEST_F(MessageLog, TheSameWordsAgainCountOnTheNewestLineAndKeepItShowing) {
    MessageLine& log = WithLines(6);
    log.AddMessage("Not ready yet.", 0);
    world.Run(2);
    log.AddMessage("Not ready yet.", 0);
    log.AddMessage("Not ready yet.", 0);
    EXPECT_EQ(Shown(log), "Not ready yet. ×3");
    world.Run(2);
    EXPECT_EQ(log.activeElem.back()->message->color.a, 1);

    log.AddMessage("Not ready yet.", 1);
    log.AddMessage("Out of mana.", 0);
    log.AddMessage("Not ready yet.", 0);
    EXPECT_EQ(Shown(log), "Not ready yet. ×3Not ready yet.Out of mana.Not ready yet.");
}

TEST_F(MessageLog, ALineFadesOnRealTimeAndComesBackOpaque) {
    MessageLine& log = WithLines(6);
    Time::SetScale(0);
    log.AddMessage("a", 1);
    world.Run(2.9f);
    EXPECT_NEAR(log.textElem[0].message->color.a, 0.44f, 0.05f);
    world.Run(0.4f);
    EXPECT_EQ(Shown(log), "");
    EXPECT_EQ(log.textElem[0].message->color.a, 1);
}

// A reward won in the menu or on the loading screen is told over that page, on a plate, not behind it; what was told
// on the other screen gives way instead of fading over the page as a ghost.
TEST_F(MessageLog, OverACoveringPageLinesStandOnPlatesInTheMiddle) {
    MessageLine& log = WithPlates(6);
    Entity& page = Entity::Create("Menu").SetActive(false);
    log.coveringPages = {{page}};
    world.Run(0.1f);

    log.AddMessage("before", 0);
    page.SetActive(true);
    world.Run(0.1f);
    EXPECT_EQ(Shown(log), "");
    log.AddMessage("over the menu", 0);
    const MessageLine::textElement& over = *log.activeElem.back();
    EXPECT_TRUE(over.plate->IsEnabled());
    EXPECT_EQ(over.message->align, ui::Anchor::Center);
    EXPECT_EQ(ui::Rect::Of(log.GetEntity()).anchor, log.coveredAnchor);
    EXPECT_EQ(log.GetEntity().LocalPosition(), log.coveredOffset);

    // Said in the same frame as the page closes, before the log has seen it close.
    page.SetActive(false);
    log.AddMessage("in play", 0);
    world.Run(0.1f);
    EXPECT_EQ(Shown(log), "in play");
    EXPECT_FALSE(log.activeElem.back()->plate->IsEnabled());
    EXPECT_EQ(log.activeElem.back()->message->align, ui::Anchor::Left);
    EXPECT_EQ(log.GetEntity().LocalPosition(), Vec3(20, -300, 0));
}

using MessageLogInPlay = LevelTest;

constexpr int kWings = 17002;

// Every line stands clear of the panel, on the screen, and clear of the experience bar where that shows beneath.
void ExpectLinesStandClearOf(const ui::Box& panel, const Screen& screen) {
    const Ref<Entity> bar = Gamemanager::Instance()->stringXP->GetEntity().Parent();
    for (const auto* line : MessageLine::Instance()->activeElem) {
        const ui::Box box = *ui::Rect::Of(line->message->GetEntity()).ScreenBox();
        EXPECT_TRUE(box.Intersection(panel).Empty()) << line->message->GetText();
        EXPECT_LE(box.max.y, float(screen.height));
        if (bar->IsActive()) {
            EXPECT_TRUE(box.Intersection(*ui::Rect::Of(*bar).ScreenBox()).Empty())
                << "the experience bar under " << line->message->GetText();
        }
    }
}

// What the log says while a banner shows, as a level-up says what it gave while its skills' banner plays, stands clear
// of the banner, however many lines there are: the floor's name, the keeper's and the arena's alarms, the new skills.
TEST_F(MessageLogInPlay, LinesStandClearOfEveryBanner) {
    Begin(1);
    OpenEveryBanner();
    for (int i = 0; i < 6; ++i)
        MessageLine::Instance()->AddMessage("Your party has room for one more: " + std::to_string(i), 0);
    driver.Wait(0.6f);

    for (const char* path : {"Lv5Open/Banner", "KeeperBanner", "WaveBanner", "Title/Banner"}) {
        const Ref<Entity> banner = driver.FindVisible(path);
        ASSERT_TRUE(banner) << path;
        const ui::Box around = *ui::Rect::Of(*banner).ScreenBox();
        for (const auto* line : MessageLine::Instance()->activeElem) {
            const ui::Box box = *ui::Rect::Of(line->message->GetEntity()).ScreenBox();
            EXPECT_TRUE(box.Intersection(around).Empty()) << path << " covers " << line->message->GetText();
        }
    }
}

// Told over the bag's page, as a bag bought there is with its four boosts, the lines stand below the pages, never over
// the grid: at 16:9 the newest alone, on the screen's edge, on a tall screen all of them, just below the panels.
TEST_F(MessageLogInPlay, OverTheMenuLinesStandBelowItsPages) {
    Begin(1);
    driver.PressKey(Key::Menu);
    driver.Wait(1);
    const Ref<Entity> pages = Manager().menuWindow->Find("Pages");
    MessageLine& log = *MessageLine::Instance();
    for (const auto& [screen, shown] :
         {std::pair{Screen{1280, 720}, 1}, {Screen{640, 360}, 1}, {Screen{720, 1280}, 5}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        Global<Screen>() = screen;
        driver.Wait(0.5f);
        for (const char* said : {"Experience Boost", "Gold Boost", "Gem Boost", "Rarity Boost", "Your bag has grown."})
            log.AddMessage(said, 0);
        driver.Step();
        const ui::Box grid = *ui::Rect::Of(*pages).ScreenBox();
        ASSERT_EQ(log.activeElem.size(), std::size_t(shown));
        EXPECT_EQ(log.activeElem.back()->message->GetText(), "Your bag has grown.");
        float highest = float(screen.height);
        for (const auto* line : log.activeElem) {
            const ui::Box box = *ui::Rect::Of(line->message->GetEntity()).ScreenBox();
            EXPECT_TRUE(box.Intersection(grid).Empty()) << line->message->GetText();
            EXPECT_LE(box.max.y, float(screen.height));
            highest = std::min(highest, box.min.y);
        }
        EXPECT_LT(highest - grid.max.y, 0.05f * float(screen.height)) << "far below the pages";
        driver.Wait(4);
    }
}

// The log is read in passing: on a tall screen its words are drawn as large as the menu's pages are, not at the 0.56
// pixels a unit that a 1280-unit-wide play screen has there; at 1280 x 720 they stand as designed.
TEST_F(MessageLogInPlay, ItsWordsReadOnATallScreen) {
    Begin(1);
    MessageLine& log = *MessageLine::Instance();
    for (const auto& [screen, least, most] :
         {std::tuple{Screen{720, 1280}, 11.5f, 12.5f}, {Screen{1280, 720}, 17, 17}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        Global<Screen>() = screen;
        driver.Wait(0.2f);
        log.AddMessage(fmt::format("{} x {}", screen.width, screen.height), 0);
        driver.Step();
        const ui::Text& text = *log.activeElem.back()->message;
        const ui::Rect& rect = ui::Rect::Of(text.GetEntity());
        const float pixels = text.fontSize * rect.ScreenBox()->Size().y / rect.Size().y;
        EXPECT_GE(pixels, least - 0.05f);
        EXPECT_LE(pixels, most + 0.05f);
        driver.Wait(4);
    }
}

// What is said while a window stands over play, as the altar's enchanting is, 2.5 s after the offering, or a boost
// that runs out under a result, is read below the window's panels, never over them: at 4:3 the play screen's lines
// reach the middle, where the panels are.
TEST_F(MessageLogInPlay, OverAWindowLinesStandBelowItsPanels) {
    Begin(1);
    MessageLine& log = *MessageLine::Instance();
    UIMessageBox& goods = *Manager().MessageBox;
    const auto open = [&](const std::string& window) {
        if (window == "LevelResult") return Manager().OpenLevelResultWindow();
        if (window == "Altar") return Manager().OpenGuardianMenu(Entity::Create("Guardian").Add<GuardianMenu>());
        if (window == "NewItem") return goods.openItemWindow->Open(GiveItem(kWings, eRarity_Unique));
        if (window == "NewMercenary") return goods.openMercWindow->Open(HireMercenary(0));
        driver.Tap(window == "LevelSelector" ? "ModeButtons/LevelSelect" : "ModeButtons/Wave");
        if (window != "WaveListDetails") return;
        driver.TapWhenReady("Party/Slot/Add", 2);
        driver.TapWhenReady("Content/Slot", 2);
    };
    const auto close = [&](const std::string& window) {
        if (window == "LevelResult") return Manager().CloseLevelResultWindow();
        if (window == "Altar") return Manager().CloseGuardianMenu();
        if (window == "NewItem") return goods.openItemWindow->Close();
        if (window == "NewMercenary") return goods.openMercWindow->Close();
        driver.PressKey(Key::Back);
        // The details, then the chooser.
        if (window == "WaveListDetails") driver.PressKey(Key::Back);
    };
    // The result last: play does not come back after it.
    for (const auto& [window, panelPath] : {std::pair<std::string, std::string>{"LevelSelector", "LevelSelector/Panel"},
                                            {"WaveWindow", "WaveWindow/Panel"},
                                            {"Altar", "GuardianMenu/Menu"},
                                            {"NewItem", "OpenItemWindow/Prize"},
                                            {"NewMercenary", "OpenMercWindow/Content/Panel"},
                                            {"WaveListDetails", "WaveListDetails/Panel"},
                                            {"LevelResult", "LevelResult/Window/Panel"}}) {
        for (const Screen screen : {Screen{960, 720}, {1280, 720}, {1680, 720}}) {
            Global<Screen>() = screen;
            SCOPED_TRACE(fmt::format("{} at {}x{}", window, screen.width, screen.height));
            open(window);
            driver.Wait(1);
            for (const char* said : {"Your set armour grows stronger.", "Your party has room for one more mercenary.",
                                     "Experience Boost has run out.", "Wear a wand or a staff to fight as a Magician."})
                log.AddMessage(said, 0);
            driver.Step();
            const Ref<Entity> panel = driver.FindVisible(panelPath);
            ASSERT_TRUE(panel);
            const ui::Box around = *ui::Rect::Of(*panel).ScreenBox();
            ASSERT_FALSE(log.activeElem.empty());
            EXPECT_EQ(log.activeElem.back()->message->GetText(), "Wear a wand or a staff to fight as a Magician.");
            ExpectLinesStandClearOf(around, screen);
            close(window);
            driver.Wait(0.5f);
        }
    }
}

// The losses of a fall are told as the defeat's shade comes up, half a second before its panel: they wait on the
// greyed experience bar, stay, and then stand below the panel, as does what is said after.
TEST_F(MessageLogInPlay, TheLossesOfAFallStandBelowTheDefeatsPanel) {
    Begin(1);
    Record().nMoney = Record().nSP = 5000;
    Global<Screen>() = {960, 720};
    driver.Wait(0.2f);
    KillHero();
    MessageLine& log = *MessageLine::Instance();
    for (const Screen screen : {Screen{960, 720}, {1280, 720}, {1680, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        Global<Screen>() = screen;
        driver.Wait(0.2f);
        const std::string said = fmt::format("Wear a wand or a staff to fight as a Magician ({}).", screen.width);
        log.AddMessage(said, 0);
        driver.Step();
        ExpectLinesStandClearOf({}, screen);
        const Ref<Entity> panel = Manager().Canvas_Overlay->Find("Die");
        ASSERT_TRUE(driver.WaitUntil([&] { return panel->IsActive(); }, 5));
        const ui::Box around = *ui::Rect::Of(*panel).ScreenBox();
        // The gold and the gems lost, then the newest; at 16:9 the losses have had their time.
        if (screen.width == 960) {
            EXPECT_EQ(log.activeElem.size(), 3u);
        }
        EXPECT_EQ(log.activeElem.back()->message->GetText(), said);
        ExpectLinesStandClearOf(around, screen);
    }
}

}  // namespace
}  // namespace ember
