#include <ranges>
#include <set>

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "dev/interface_audit.h"
#include "game/text/localizer.h"
#include "items/item_tooltip.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/raw_image.h"
#include "support/level_test.h"
#include "support/world_test.h"
#include "ui/windows/scrolling_raw_image.h"
#include "ui/windows/text_font_gradient.h"
#include "ui/windows/tutorials.h"
#include "ui/windows/ui_character_window.h"
#include "ui/windows/ui_scaler.h"

namespace ember {
namespace {

using Widgets = WorldTest;
using MenuWidgets = LevelTest;

TEST_F(Widgets, AGradientRunsFromTopToBottomAndLeavesAFlatMeshAlone) {
    auto& gradient = Entity::Create("Title").Add<TextFontGradient>();
    const Color red{1, 0, 0, 1};
    std::vector<ui::Vertex> vertices{{{0, -4}, {}, red}, {{0, 4}, {}, red}, {{0, 12}, {}, red}};
    gradient.ModifyMesh(std::span(vertices).first(1));
    EXPECT_EQ(vertices[0].color, red);
    gradient.ModifyMesh(vertices);
    EXPECT_EQ(vertices[0].color, kBlack);
    EXPECT_FLOAT_EQ(vertices[1].color.g, 0.5f);
    EXPECT_EQ(vertices[2].color, kWhite);
}

TEST_F(Widgets, ScalersShrinkOnlyOnScreensNarrowerThanTheDesign) {
    for (const auto& [screen, factor] :
         {std::pair(Screen{1920, 1080}, 1.0f), {{2048, 1536}, 0.75f}, {{2340, 1080}, 1.0f}}) {
        Global<Screen>() = screen;
        auto& grid = kit::Grid(Entity::Create("Window"), "Grid", Vec2(100));
        grid.GetEntity().Add<UI_Scaler>();
        grid.GetEntity().Add<UI_GridScaler>();
        EXPECT_EQ(grid.GetEntity().LocalScale(), Vec3(factor, factor, 1));
        EXPECT_EQ(grid.cellSize, Vec2(100 * factor));
    }
}

// A window given another shape after the scalers were made: a tutorial's page made at 16:9 ran 1067 pixels wide on a
// window turned to 720 x 1280, its words cut off at both edges, and one made there stayed a third of its size at 16:9.
TEST_F(Widgets, ScalersFollowTheWindowsShapeAfterTheyAreMade) {
    Global<Screen>() = {1920, 1080};
    auto& grid = kit::Grid(Entity::Create("Window"), "Grid", Vec2(100));
    grid.GetEntity().SetLocalScale({2, 2, 3});
    grid.GetEntity().Add<UI_Scaler>();
    grid.GetEntity().Add<UI_GridScaler>();
    for (const auto& [screen, factor] :
         {std::pair(Screen{720, 1280}, 0.31640625f), {{2048, 1536}, 0.75f}, {{2560, 720}, 1.0f}}) {
        Global<Screen>() = screen;
        world.Step();
        EXPECT_NEAR(grid.GetEntity().LocalScale().x, 2 * factor, 1e-5f) << screen.width << "x" << screen.height;
        EXPECT_NEAR(grid.GetEntity().LocalScale().y, 2 * factor, 1e-5f);
        EXPECT_EQ(grid.GetEntity().LocalScale().z, 3);
        EXPECT_NEAR(grid.cellSize.x, 100 * factor, 1e-3f);
    }
    // Hidden, it takes the shape up as it shows again.
    grid.GetEntity().SetActive(false);
    Global<Screen>() = {1024, 768};
    world.Step();
    grid.GetEntity().SetActive(true);
    EXPECT_NEAR(grid.GetEntity().LocalScale().x, 1.5f, 1e-5f);
    EXPECT_NEAR(grid.cellSize.y, 75, 1e-3f);
}

TEST_F(Widgets, APictureScrollsWhileTimeStandsStillAndStartsOver) {
    auto& image = Entity::Create("Picture").Add<ui::RawImage>();
    image.GetEntity().Add<ScrollingRawImage>().horizontalSpeed = 0.5f;
    Time::SetScale(0);
    world.Run(1);
    EXPECT_NEAR(image.uvOffset.x, -0.5f, 0.02f);
    world.Run(1.2f);
    EXPECT_NEAR(image.uvOffset.x, -0.1f, 0.02f);
}

TEST_F(Widgets, TheAuditsNoticeWhatIsWrongWithAWindow) {
    Entity& canvas = kit::Overlay(Entity::Create("Canvas"));
    auto& row = kit::Row(canvas).Size({200, 56});
    kit::Button(row, "OK").OnClick([] {});
    EXPECT_TRUE(WiringFaults(canvas).empty() && ContentFaults().empty() && LayoutFaults().empty());

    kit::Button(row, "No_Such_Key").Width(300);
    kit::Icon(canvas, "no-such-icon");
    EXPECT_EQ(WiringFaults(canvas).size(), 3u);
    EXPECT_EQ(ContentFaults().size(), 2u);
    EXPECT_FALSE(LayoutFaults().empty());
}

// A plate that cuts its words off is a fault, unless it is caught unrolling or folding up, as a toast does.
TEST_F(Widgets, TheAuditForgivesOnlyAPlateCaughtUnrolling) {
    Entity& canvas = kit::Overlay(Entity::Create("Canvas"));
    auto& plate = kit::Group(canvas, "Plate", {60, 40});
    plate.GetRect().clips = true;
    kit::Label(plate, "Bag_ItemLevelUp").Size({400, 40});
    EXPECT_FALSE(LayoutFaults().empty()) << "cut off for good";
    for (const Vec3& scale : {Vec3(0.5f, 1, 1), Vec3(1, 0.2f, 1)}) {
        plate.GetEntity().SetLocalScale(scale);
        EXPECT_TRUE(LayoutFaults().empty()) << scale.x << " x " << scale.y;
    }
}

// "Cancel" is the wording of two texts: a player could not tell such buttons apart.
TEST_F(Widgets, TheAuditNamesTwoControlsOfAWindowThatReadAlikeButSayDifferentThings) {
    Entity& canvas = kit::Overlay(Entity::Create("Canvas"));
    auto& row = kit::Row(canvas).Size({1200, 56});
    kit::Button(row, "Common_Cancel").OnClick([] {});
    for (const char* price : {"Shop_Item_SmeltRare1_Price", "Shop_Item_SmeltEpic1_Price"})
        kit::Button(row, price).Named("BuyButton").OnClick([] {});
    EXPECT_TRUE(NameClashes().empty());

    kit::Button(row, "Notice_Cancel").OnClick([] {}).interactable = false;
    EXPECT_EQ(NameClashes().size(), 1u);
    kit::Backdrop(canvas);
    EXPECT_TRUE(NameClashes().empty());
}

TEST_F(MenuWidgets, ThePreviewIsOneArmedCopyOfTheHeroHoweverOftenItOpens) {
    Begin(1);
    const Ref<Entity> node = FindComponent<UI_CharacterWindow>(true)->nodeModel;
    const size_t parts = TheHero().GetEntity().Find("Model")->GetAllInChildren<MeshRenderer>().size();
    for (int visit = 0; visit < 2; ++visit) {
        driver.PressKey(Key::Menu);
        EXPECT_EQ(node->GetAllInChildren<MeshRenderer>().size(), parts);
        driver.PressKey(Key::Back);
        EXPECT_EQ(node->ChildCount(), 0);
    }
}

// On a small window the menu's pages are laid out in fewer units and drawn larger, down to the bag's two panels and
// the skill page's list beside its detail, with nothing cut off; at 1280 x 720 and on a window too low for them
// (640 x 360) they keep the canvas's scale.
TEST_F(MenuWidgets, TheMenusPagesReadLargerOnSmallWindowsWithNothingCutOff) {
    Begin(1);
    driver.PressKey(Key::Menu);
    for (const auto& [screen, density] :
         {std::pair(Screen{1280, 720}, 1.0f), {{800, 600}, 0.75f}, {{720, 1280}, 720.0f / 1040}, {{640, 360}, 0.5f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        Global<Screen>() = screen;
        for (const auto& [tab, name] : {std::pair(Key::Skill1, "Inven"),
                                        {Key::Skill2, "Shop"},
                                        {Key::Skill3, "Skill"},
                                        {Key::Skill4, "Merc"},
                                        {Key::Skill5, "Setting"}}) {
            driver.PressKey(tab);
            driver.Wait(0.1f);
            EXPECT_TRUE(driver.IsVisible(std::string("Canvas(Menu)/Cover/Window/Pages/") + name));
            const ui::LayoutNode* page = ui::Interface::Get().Layout().Find(*FindEntity("Canvas(Menu)/Cover/Window"));
            ASSERT_TRUE(page);
            EXPECT_NEAR(page->density, density, 1e-4f);
            for (const std::string& fault : LayoutFaults()) ADD_FAILURE() << fault;
        }
    }
}

// On a tall screen the play screen is drawn larger, laid out in no fewer than 960 units across, and what stands
// between its top corners (the clock, the floor's bar, the keeper's bar, the arena's track, the banners, a chest's
// offer) goes below them, clear of the corners' readouts and controls; a landscape screen, 4:3 among them, keeps the
// design's layout.
TEST_F(MenuWidgets, ThePlayScreenReadsLargerOnATallScreenWithNothingBetweenItsCornersOverlapping) {
    Begin(1);
    OpenEveryBanner();
    for (const auto& [canvas, shown] : {std::pair("Canvas(Level)", "StepBar"),
                                        {"Canvas(Overlay)", "WaveProgress"},
                                        {"Canvas(Overlay)", "EnemyTopBar/Panel"},
                                        {"Canvas(Overlay)", "EpicChestMenu"},
                                        {"Canvas(Overlay)", "NextLevelButton"}})
        FindEntity(canvas)->Find(shown)->SetActive(true);
    // The four boosts that a video or a pack gives, as a player who took them has them.
    for (const Ref<Entity>& badge : FindEntity("Canvas(Overlay)/Boosts")->Children() | std::views::take(4))
        badge->SetActive(true);
    const char* const corners[] = {
        "HealthBar/Vitals", "HealthBar/Fortune", "Canvas(Overlay)/Boosts", "Canvas(Overlay)/MenuButton", "MiniMapPanel",
        "ModeButtons",      "WeaponTabs"};
    const char* const between[] = {"Canvas(Level)/Countdown",
                                   "Canvas(Level)/StepBar",
                                   "Canvas(Overlay)/WaveProgress",
                                   "Canvas(Overlay)/EnemyTopBar",
                                   "Lv5Open/Banner",
                                   "KeeperBanner",
                                   "WaveBanner",
                                   "Title/Banner"};
    const ui::Canvas& play = *FindEntity("Canvas(Overlay)")->Get<ui::Canvas>();
    for (const auto& [screen, density] : {std::pair(Screen{720, 1280}, 0.75f),
                                          {{768, 1024}, 0.75f},
                                          {{1080, 1920}, 1080.0f / 1280},
                                          {{1280, 720}, 1.0f},
                                          {{800, 600}, 0.625f},
                                          {{640, 360}, 0.5f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
        Global<Screen>() = screen;
        driver.Wait(0.6f);
        EXPECT_NEAR(play.Scale(screen.Size()), density, 1e-4f);
        const auto boxOf = [&](const char* path) {
            const Ref<Entity> entity = driver.FindVisible(path);
            EXPECT_TRUE(entity) << path;
            return entity ? ui::Rect::Of(*entity).ScreenBox().value_or(ui::Box{}) : ui::Box{};
        };
        for (const char* middle : between) {
            const ui::Box box = boxOf(middle);
            for (const char* corner : corners)
                EXPECT_TRUE(box.Intersection(boxOf(corner)).Empty()) << middle << " over " << corner;
            EXPECT_GE(box.min.x, 0) << middle;
            EXPECT_LE(box.max.x, float(screen.width)) << middle;
        }
        // A chest's offer, over play, stands above the hero; at 16:9 it meets the corners' bars only on a small
        // window, where it swells as every dialog does.
        if (play.Scale(screen.Size()) * 1280 > float(screen.width)) {
            const ui::Box offer = boxOf("EpicChestMenu/Dialog");
            for (const char* corner : corners)
                EXPECT_TRUE(offer.Intersection(boxOf(corner)).Empty()) << "the chest's offer over " << corner;
        }
        // The portal's button stands between the stick and the skills.
        const ui::Box portal = boxOf("NextLevelButton");
        for (const char* beside : {"Joystick/Hint", "SkillButtons/HealingPotion", "SkillButtons/SkillButton01"})
            EXPECT_TRUE(portal.Intersection(boxOf(beside)).Empty()) << "the portal's button over " << beside;
        for (const auto& [upper, lower] : {std::pair("Canvas(Level)/Countdown", "Canvas(Level)/StepBar"),
                                           {"Canvas(Level)/StepBar", "Canvas(Overlay)/EnemyTopBar"},
                                           {"Canvas(Overlay)/WaveProgress", "Canvas(Overlay)/EnemyTopBar"},
                                           {"Canvas(Overlay)/EnemyTopBar", "KeeperBanner"}}) {
            EXPECT_TRUE(boxOf(upper).Intersection(boxOf(lower)).Empty()) << upper << " over " << lower;
        }
    }
}

TEST_F(MenuWidgets, ALanguageChangeReachesHiddenLabelsAndIsKept) {
    constexpr int kGerman = 15;
    Begin(1);
    Localizer::Instance()->SetLanguage(kGerman);
    EXPECT_EQ(Tutorials::Instance()->Mess_Attack->Find("Game_Tuto_Attack")->Get<ui::Text>()->GetText(), "Angriff");
    driver.Restart();
    EnterLevel(driver);
    EXPECT_EQ(Record().nLanguage, kGerman);
}

// Letters stay; Space, Enter, Del and the like read as the language's keyboards name them, hidden windows' caps too.
TEST_F(MenuWidgets, KeyCapsNameTheKeysInTheLanguageInUse) {
    constexpr int kGerman = 15, kFrench = 14;
    Begin(1);
    const auto caps = [] {
        std::set<std::string> printed;
        for (const Ref<ui::Text>& text : Scenes::MainRoot().GetAllInChildren<ui::Text>(true)) {
            const Ref<Entity> cap = text->GetEntity().Parent();
            if (text->GetEntity().Name() == "Caption" && cap && cap->Name() == "Key") printed.insert(text->GetText());
        }
        return printed;
    };
    const std::set<std::string> english = caps();
    for (const char* name : {"Space", "Esc", "Tab", "Enter", "Q", "1"}) EXPECT_TRUE(english.contains(name)) << name;
    for (const auto& [language, names, gone] :
         {std::tuple{kGerman, std::vector<std::string>{"Leertaste", "Esc", "Eingabe", "Tab", "Q"}, "Enter"},
          {kFrench, {"Espace", "Échap", "Entrée", "Q"}, "Esc"}}) {
        Localizer::Instance()->SetLanguage(language);
        const std::set<std::string> printed = caps();
        for (const std::string& name : names) EXPECT_TRUE(printed.contains(name)) << language << " " << name;
        EXPECT_FALSE(printed.contains(gone)) << language;
    }
}

TEST_F(MenuWidgets, EveryKindOfItemIsNamedInTheLanguageInUse) {
    constexpr int kGerman = 15, kEnglishNumber = 10;
    Begin(1);
    for (const auto& [kind, english, german] : {std::tuple{eItemType_Shield, "Shield", "Schild"},
                                                {eItemType_RevivalStone, "Revival Stone", "Stein der Rückkehr"},
                                                {eItemType_SmeltStone, "Smelt Stone", "Schmelzstein"}}) {
        EXPECT_EQ(uItemTooltip::GetTextbyItemtype(kind), english);
        Localizer::Instance()->SetLanguage(kGerman);
        EXPECT_EQ(uItemTooltip::GetTextbyItemtype(kind), german);
        Localizer::Instance()->SetLanguage(kEnglishNumber);
    }
}

}  // namespace
}  // namespace ember
