#include "platform/ui/layout.h"

#include "platform/render/camera.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/screen_test.h"

namespace ember::ui {
namespace {

using Layout = ScreenTest;

void ExpectBox(const Box& box, Vec2 min, Vec2 max) {
    EXPECT_LT(glm::distance(box.min, min) + glm::distance(box.max, max), 0.01f)
        << box.min.x << "," << box.min.y << " to " << box.max.x << "," << box.max.y;
}

TEST_F(Layout, AnchorsHoldAtEveryShapeOfScreen) {
    auto& corner = Add<Group>(canvas, {100, 50}).At(Anchor::TopRight, {-10, -20});
    ExpectBox(BoxOf(corner), {1170, 20}, {1270, 70});
    Global<Screen>() = {2560, 1920};
    ExpectBox(BoxOf(corner), {2340, 40}, {2540, 140});
    Global<Screen>() = {1680, 720};
    ExpectBox(BoxOf(corner), {1570, 20}, {1670, 70});
}

TEST_F(Layout, AMinimisedWindowStillPaints) {
    Add<Text>(Add<Image>(canvas, {100, 50})).SetText("Hello");
    Global<Screen>() = {0, 0};
    DrawList list;
    Interface::Get().Paint(list);
    Tap({0, 0});
}

// A label in the world that gives way is not drawn, with its parts, over what an overlay's controls show.
TEST_F(Layout, AWorldLabelGivesWayToTheControlsItWouldCover) {
    constexpr Color kPlate{1, 0, 0, 1}, kIcon{0, 1, 0, 1};
    struct Case {
        Anchor button;
        bool givesWay, keepsClear, drawn;
        bool takesTouch = true, keptClear = false;  // a button, or a readout such as the clock
    };
    for (const Case& c :
         {Case{Anchor::Center, true, true, false}, Case{Anchor::BottomRight, true, true, true},
          Case{Anchor::Center, false, true, true}, Case{Anchor::Center, true, false, true},
          Case{Anchor::Center, true, true, false, false, true}, Case{Anchor::Center, true, true, true, false, false},
          Case{Anchor::Center, true, false, true, false, true}}) {
        Entity& camera = Entity::Create("Camera");
        camera.Add<Camera>();
        Entity& labels = Entity::Create("Labels").SetPosition({0, 0, 10});
        labels.Add<Canvas>().space = Canvas::Space::World;
        auto& plate = Add<Image>(labels, {100, 40}).Tint(kPlate);
        plate.GetEntity().SetLocalScale(Vec3(0.01f));
        plate.GetRect().givesWay = c.givesWay;
        Add<Image>(plate.GetEntity(), {20, 20}).Tint(kIcon);

        canvas.Get<Canvas>()->keepsWorldClear = c.keepsClear;
        Entity& button = Add<Image>(canvas, {120, 120}).At(c.button).GetEntity();
        if (c.takesTouch) button.Add<Button>();
        Rect::Of(button).keptClear = c.keptClear;
        Add<Text>(button, {100, 20}).At(Anchor::Bottom, {0, -30}).SetText("Space");

        DrawList list;
        Interface::Get().Paint(list);
        const auto shows = [&](Color color) {
            return std::ranges::any_of(list.corners, [&](const DrawList::Corner& corner) {
                return corner.color == Vec4(color.r, color.g, color.b, color.a);
            });
        };
        EXPECT_EQ(shows(kPlate), c.drawn) << int(c.button) << c.givesWay << c.keepsClear << c.takesTouch << c.keptClear;
        EXPECT_EQ(shows(kIcon), c.drawn) << int(c.button) << c.givesWay << c.keepsClear << c.takesTouch << c.keptClear;
        for (Entity* made : {&labels, &button, &camera}) made->DestroyNow();
    }
}

// The atlas's pages are layers of one texture, so what lies on different pages is still one draw.
TEST_F(Layout, GlyphsOnDifferentPagesOfTheAtlasDrawAsOneBatch) {
    Add<Text>(canvas, {300, 60}).At(Anchor::TopLeft).SetText("Alpha");
    DrawList list;
    Interface::Get().Paint(list);
    // Fills a page of its own, so that glyphs of a new size go to the next one.
    Atlas::Shared().Add(Bitmap(Atlas::kPageSize - 30, Atlas::kPageSize - 30));
    Add<Text>(canvas, {300, 60}).At(Anchor::BottomLeft).Font(33).SetText("Omega");
    list = {};
    Interface::Get().Paint(list);

    std::set<float> pages;
    for (const DrawList::Corner& corner : list.corners) pages.insert(corner.page);
    EXPECT_GE(pages.size(), 2u);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_NE(list.batches[0].surface.page, Surface::kNoPage);
}

TEST_F(Layout, ARowSharesWhatIsLeftAndSkipsHiddenChildren) {
    auto& row = Add<Stack>(canvas, {400, 60}).At(Anchor::TopLeft).Padding(10).Spacing(10);
    row.vertical = false;
    auto& fixed = Add<Group>(row, {60, 20});
    Add<Group>(row, {500, 20}).Hidden();
    auto& third = Add<Group>(row).Grow();
    auto& twoThirds = Add<Group>(row).Grow(2);
    ExpectBox(BoxOf(fixed), {10, 20}, {70, 40});
    ExpectBox(BoxOf(third), {80, 10}, {180, 50});
    ExpectBox(BoxOf(twoThirds), {190, 10}, {390, 50});
}

TEST_F(Layout, AColumnGrowsWithItsWrappedText) {
    auto& column = Add<Stack>(canvas, {200, 0});
    auto& text = Add<Text>(column);
    text.SetText("one");
    const float oneLine = column.GetRect().Size().y;
    text.SetText("a sentence that is far too long for one line");
    EXPECT_GE(column.GetRect().Size().y, 2 * oneLine);
    EXPECT_EQ(text.ShrinkIn(text.GetRect().Size()), 1);
}

TEST_F(Layout, AGridFillsItsRowsInOrder) {
    auto& grid = Add<Grid>(canvas, {232, 0}).At(Anchor::TopLeft);
    for (int i = 0; i < 4; ++i) Add<Group>(grid);
    ExpectBox(BoxOf(grid.GetEntity().Child(2)), {160, 0}, {232, 72});
    ExpectBox(BoxOf(grid.GetEntity().Child(3)), {0, 80}, {72, 152});
}

TEST_F(Layout, AFilledImageCoversItsFraction) {
    auto& image = Add<Image>(canvas, {100, 100});
    for (const auto mode :
         {Image::Mode::FillRight, Image::Mode::FillUp, Image::Mode::FillClockwise, Image::Mode::FillAnticlockwise}) {
        image.Drawn(mode).fill = 0.625f;
        DrawList list;
        Interface::Get().Paint(list);
        float twiceArea = 0;
        for (std::size_t i = 0; i < list.corners.size(); ++i) {
            const Vec2 a = list.corners[i].pixel - kMiddle, b = list.corners[i / 4 * 4 + (i + 1) % 4].pixel - kMiddle;
            twiceArea += a.x * b.y - a.y * b.x;
        }
        EXPECT_NEAR(std::abs(twiceArea) / 2, 6250, 1);
    }
}

TEST(Sprites, AreKnownByNameWithAPaletteOrColour) {
    for (const char* name : {"panel", "broadsword", "broadsword:gold", "broadsword:#ff8800"})
        EXPECT_TRUE(SpriteExists(name)) << name;
    for (const char* name : {"", "no-such-icon", "broadsword:no-such-palette"})
        EXPECT_FALSE(SpriteExists(name)) << name;
}

}  // namespace
}  // namespace ember::ui
