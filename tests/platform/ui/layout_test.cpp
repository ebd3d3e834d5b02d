#include "platform/ui/layout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/render/camera.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/draw/sprite_book.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_tree.h"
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

// A stretched axis with a most takes no more, and keeps its anchor's place in a larger room.
TEST_F(Layout, AFilledObjectTakesNoMoreThanItsMost) {
    struct Case {
        Vec2 screen, anchor;
        Vec2 min, max;  // in pixels from the top left
    };
    for (const Case& c :
         {Case{{1280, 720}, {0.5f, 0.5f}, {10, 10}, {1270, 710}},
          Case{{1280, 960}, {0.5f, 0.5f}, {10, 10}, {1270, 950}},
          Case{{720, 1280}, {0.5f, 0.5f}, {5.625f, 370}, {714.375f, 910}},
          Case{{2560, 720}, {0.5f, 0.5f}, {440, 10}, {2120, 710}}, Case{{2560, 720}, {0, 1}, {10, 10}, {1690, 710}},
          Case{{720, 1280}, {0, 1}, {5.625f, 5.625f}, {714.375f, 545.625f}}}) {
        Global<Screen>() = {int(c.screen.x), int(c.screen.y)};
        auto& page = Add<Group>(canvas).Fill(10);
        page.GetRect().maxSize = {1680, 960};
        page.GetRect().anchor = c.anchor;
        ExpectBox(BoxOf(page), c.min, c.max);
        page.GetEntity().DestroyNow();
    }
}

// On a small screen a window that asks for it swells about its pivot as far as the screen holds it, less a margin of
// 16 pixels, and is drawn at the size it is shown; at the design's size and above it stays as it is.
TEST_F(Layout, ASmallWindowSwellsSoThatItsTextCanBeReadAsFarAsTheScreenHoldsIt) {
    struct Case {
        Vec2 screen, size;
        Anchor anchor;
        float pixelsPerUnit;
        Vec2 min;  // in pixels from the top left
    };
    for (const Case& c : {
             Case{{1280, 720}, {600, 300}, Anchor::Center, 1, {340, 210}},
             Case{{1024, 768}, {600, 300}, Anchor::Center, 0.8f, {272, 264}},
             Case{{2560, 1080}, {600, 300}, Anchor::Center, 1.5f, {830, 315}},
             Case{{640, 360}, {600, 300}, Anchor::Center, 0.75f, {95, 67.5f}},
             Case{{800, 600}, {600, 300}, Anchor::Center, 0.75f, {175, 187.5f}},
             Case{{720, 1280}, {600, 300}, Anchor::Center, 0.75f, {135, 527.5f}},
             Case{{640, 360}, {1216, 200}, Anchor::Center, 608.0f / 1216, {16, 130}},  // no room to swell
             Case{{640, 360}, {840, 200}, Anchor::Center, 608.0f / 840, {16, 180 - 100 * 608.0f / 840}},
             Case{{640, 360}, {400, 200}, Anchor::TopRight, 0.75f, {324, 16}},  // moved in from the corner
         }) {
        Global<Screen>() = {int(c.screen.x), int(c.screen.y)};
        auto& window = Add<Image>(canvas, c.size).At(c.anchor);
        window.GetRect().leastDensity = 0.75f;
        auto& button = Add<Button>(window, {100, 50}).At(Anchor::BottomRight);
        const Box box = BoxOf(window);
        ExpectBox(box, c.min, c.min + c.size * c.pixelsPerUnit);
        EXPECT_NEAR(Interface::Get().Layout().Find(button.GetEntity())->density, c.pixelsPerUnit, 1e-4f);
        EXPECT_EQ(Interface::Get().ControlAt(box.max - Vec2(2)), &button);
        window.GetEntity().DestroyNow();
    }
}

// A canvas of pages that fill the screen: on a small screen it is drawn larger as long as its pages keep their least
// room, so a page is laid out in fewer units; from 0.75 pixels a unit up it is as any canvas.
TEST_F(Layout, APageOnASmallScreenIsLaidOutInFewerUnitsAndDrawnLarger) {
    auto& pages = *canvas.Get<Canvas>();
    pages.leastDensity = 0.75f;
    pages.leastRoom = {1040, 720};
    for (const auto& [screen, pixelsPerUnit] : std::initializer_list<std::pair<Vec2, float>>{
             {{1280, 720}, 1},
             {{1024, 768}, 0.8f},
             {{800, 600}, 0.75f},
             {{720, 1280}, 720.0f / 1040},
             {{1080, 1920}, 1080.0f / 1280},
             {{640, 360}, 0.5f},  // its pages need 720 units of height
         }) {
        SCOPED_TRACE(screen.x);
        Global<Screen>() = {int(screen.x), int(screen.y)};
        auto& page = Add<Image>(canvas).Fill();
        auto& button = Add<Button>(page, {100, 50}).At(Anchor::BottomRight);
        ExpectBox(BoxOf(page), {0, 0}, screen);
        EXPECT_NEAR(page.GetRect().Size().x, screen.x / pixelsPerUnit, 0.01f);
        EXPECT_NEAR(Interface::Get().Layout().Find(button.GetEntity())->density, pixelsPerUnit, 1e-4f);
        EXPECT_EQ(Interface::Get().ControlAt(screen - Vec2(2)), &button);
        page.GetEntity().DestroyNow();
    }
}

// Minimised, the window has no size: the interface still paints, every corner at a finite place, and a touch there
// breaks nothing.
TEST_F(Layout, AMinimisedWindowStillPaints) {
    Add<Text>(Add<Image>(canvas, {100, 50})).SetText("Hello");
    Global<Screen>() = {0, 0};
    DrawList list;
    Interface::Get().Paint(list);
    EXPECT_FALSE(list.corners.empty());
    EXPECT_TRUE(std::ranges::all_of(list.corners, [](const DrawList::Corner& corner) {
        return std::isfinite(corner.pixel.x) && std::isfinite(corner.pixel.y);
    }));
    Tap({0, 0});
}

// A label in the world that gives way is not drawn, with its parts, over what an overlay's controls show.
TEST_F(Layout, AWorldLabelGivesWayToTheControlsItWouldCover) {
    constexpr Color kPlate{1, 0, 0, 1}, kIcon{0, 1, 0, 1};
    struct Case {
        Anchor button;
        bool givesWay, keepsClear, drawn;
        bool takesTouch = true, keptClear = false;  // a button, or a readout such as the clock
        bool paints = true;                         // else the control's own area shows nothing, as a stick's
        float alpha = 1;                            // a control faded to nothing (a closed banner) or
                                                    // drawn see-through lets the world show
    };
    for (const Case& c :
         {Case{Anchor::Center, true, true, false}, Case{Anchor::BottomRight, true, true, true},
          Case{Anchor::Center, false, true, true}, Case{Anchor::Center, true, false, true},
          Case{Anchor::Center, true, true, false, false, true}, Case{Anchor::Center, true, true, true, false, false},
          Case{Anchor::Center, true, false, true, false, true},
          Case{Anchor::Center, true, true, true, true, false, false},
          Case{Anchor::Center, true, true, true, false, true, true, 0},
          Case{Anchor::Center, true, true, true, true, false, true, 0.3f}}) {
        Entity& camera = Entity::Create("Camera");
        camera.Add<Camera>();
        Entity& labels = Entity::Create("Labels").SetPosition({0, 0, 10});
        labels.Add<Canvas>().space = Canvas::Space::World;
        auto& plate = Add<Image>(labels, {100, 40}).Tint(kPlate);
        plate.GetEntity().SetLocalScale(Vec3(0.01f));
        plate.GetRect().givesWay = c.givesWay;
        Add<Image>(plate.GetEntity(), {20, 20}).Tint(kIcon);

        canvas.Get<Canvas>()->keepsWorldClear = c.keepsClear;
        Entity& button = c.paints ? Add<Image>(canvas, {120, 120}).At(c.button).GetEntity()
                                  : Add<Group>(canvas, {120, 120}).At(c.button).GetEntity();
        if (c.takesTouch) button.Add<Button>();
        Rect::Of(button).keptClear = c.keptClear;
        Rect::Of(button).alpha = c.alpha;
        Add<Text>(button, {100, 20}).At(Anchor::Bottom, {0, -30}).SetText("Space");

        DrawList list;
        Interface::Get().Paint(list);
        const auto shows = [&](Color color) {
            return std::ranges::any_of(list.corners, [&](const DrawList::Corner& corner) {
                return corner.color == Vec4(color.r, color.g, color.b, color.a);
            });
        };
        EXPECT_EQ(shows(kPlate), c.drawn)
            << int(c.button) << c.givesWay << c.keepsClear << c.takesTouch << c.keptClear << c.paints << c.alpha;
        EXPECT_EQ(shows(kIcon), c.drawn) << int(c.button) << c.givesWay << c.keepsClear << c.takesTouch << c.keptClear
                                         << c.paints;
        for (Entity* made : {&labels, &button, &camera}) made->DestroyNow();
    }
}

// A label kept on screen over something at the screen's edge moves in whole, and still gives way to a control there.
TEST_F(Layout, AWorldLabelAtTheScreensEdgeMovesInWhole) {
    constexpr Color kPlate{1, 0, 0, 1};
    Entity& camera = Entity::Create("Camera");
    const Camera& lens = camera.Add<Camera>();
    const Mat4 toClip = lens.Projection() * lens.View();
    const auto across = [&](float x) {
        const Vec4 clip = toClip * Vec4(x, 0, 10, 1);
        return clip.x / clip.w;
    };
    // Where the label's middle lies on the left and on the right edge of the screen, at its depth.
    const float perMetre = across(1) - across(0);
    const float left = (-1 - across(0)) / perMetre, right = (1 - across(0)) / perMetre;

    struct Case {
        float x;
        bool kept, control;
        float from;  // in pixels, where the label starts: -1 half its width out to the left, 1 its width in from the
                     // right, 0 as it stands without being kept
        bool drawn = true;
    };
    for (const Case& c : {Case{left, true, false, 0}, Case{right, true, false, 1}, Case{0, true, false, 0},
                          Case{left, false, false, -1}, Case{left, true, true, 0, false}}) {
        Entity& labels = Entity::Create("Labels").SetPosition({c.x, 0, 10});
        labels.Add<Canvas>().space = Canvas::Space::World;
        auto& plate = Add<Image>(labels, {100, 40}).Tint(kPlate);
        plate.GetEntity().SetLocalScale(Vec3(0.01f));
        plate.GetRect().keptOnScreen = c.kept;
        plate.GetRect().givesWay = true;
        canvas.Get<Canvas>()->keepsWorldClear = true;
        Entity* button = nullptr;
        if (c.control) {
            button = &Add<Image>(canvas, {60, 60}).At(Anchor::Left, {60, 0}).GetEntity();
            button->Add<Button>();
        }

        const Box box = BoxOf(plate.GetEntity());
        const float width = box.Size().x;
        EXPECT_GT(width, 20);
        EXPECT_NEAR(box.Size().y / width, 0.4f, 0.01f);
        const float from = c.from < 0 ? -width / 2 : c.from > 0 ? 1280 - width : c.x == 0 ? 640 - width / 2 : 0;
        EXPECT_NEAR(box.min.x, from, 1) << c.x << c.kept;
        EXPECT_NEAR(box.Center().y, 360, 1);

        DrawList list;
        Interface::Get().Paint(list);
        const bool shows = std::ranges::any_of(list.corners, [&](const DrawList::Corner& corner) {
            return corner.color == Vec4(kPlate.r, kPlate.g, kPlate.b, kPlate.a);
        });
        EXPECT_EQ(shows, c.drawn) << c.x << c.control;
        labels.DestroyNow();
        if (button) button->DestroyNow();
    }
    camera.DestroyNow();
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

// In a row too short for its children, those without a fixed size give way alike, unless one holds its length.
TEST_F(Layout, ARowTooShortShrinksWhatGivesWayAndSparesWhatHoldsItsLength) {
    for (const bool holds : {false, true}) {
        auto& row = Add<Stack>(canvas, {300, 40}).At(Anchor::TopLeft).Spacing(0);
        row.vertical = false;
        auto& tabs = Add<Stack>(row);
        Add<Group>(tabs, {200, 20});
        auto& wallet = Add<Stack>(row);
        Add<Group>(wallet, {200, 20});
        wallet.GetRect().holdsLength = holds;
        EXPECT_NEAR(BoxOf(tabs).Size().x, holds ? 100 : 150, 0.01f);
        EXPECT_NEAR(BoxOf(wallet).Size().x, holds ? 200 : 150, 0.01f);
        row.GetEntity().DestroyNow();
    }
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

// A square frame two texels thick, 12 across, with 4 clear texels around it.
TEST(Sprites, KnowTheirClearEdgesAndMiddle) {
    Bitmap frame(20, 20);
    for (int y = 4; y < 16; ++y)
        for (int x = 4; x < 16; ++x)
            if (x < 6 || x >= 14 || y < 6 || y >= 14) frame.Set(x, y, {0.5f, 0.2f, 0.1f, 0.5f});
    const ClearParts parts = FindClearParts(frame);
    // A texel's margin on each side, which filtering still reads.
    EXPECT_EQ(parts.shown, (Box{Vec2(0.15f), Vec2(0.85f)}));
    EXPECT_EQ(parts.hollow, (Box{Vec2(0.35f), Vec2(0.65f)}));

    EXPECT_TRUE(FindClearParts(Bitmap(8, 8)).shown.Empty());
    // A middle too small to be worth more quads, and a texel that is clear of cover but still adds light.
    frame.Set(7, 10, kWhite);
    frame.Set(12, 10, {0.2f, 0, 0, 0});
    EXPECT_TRUE(FindClearParts(frame).hollow.Empty());
}

// Whether a point lies in one of the triangles that the painter draws of a quad.
bool InQuad(const std::array<Vec2, 4>& quad, Vec2 point) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    for (const auto& [a, b, c] : {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}}) {
        const float area = cross(b - a, c - a);
        if (std::abs(area) < 1e-12f) continue;
        const float u = cross(b - point, c - point) / area, v = cross(c - point, a - point) / area;
        if (u >= 0 && v >= 0 && u + v <= 1) return true;
    }
    return false;
}

// Round pictures are drawn on their outline less its clear corners, and a ring without its clear middle, which shows
// the map under the minimap's rim: no drawn texel may be lost, and no pixel covered twice.
TEST_F(Layout, RoundSpritesCoverTheirInkAndLittleElse) {
    struct Case {
        const char* sprite;
        float side;
        float most;  // Of the pixels of its square, without the room for its shadow, that it may cover.
    };
    for (const auto& [sprite, side, most] :
         {Case{"minimap-rim", 184, 0.36f}, Case{"stick-base", 176, 0.88f}, Case{"round-button", 96, 1.03f}}) {
        SCOPED_TRACE(sprite);
        auto& image = Add<Image>(canvas, Vec2(side));
        image.sprite = sprite;
        // A fresh page, which then holds nothing but the picture and the corner of white.
        Atlas::Shared().Trim(0);
        DrawList list;
        Interface::Get().Paint(list);
        ASSERT_EQ(list.batches.size(), 1u);
        std::vector<std::array<Vec2, 4>> uvs, pixels;
        for (std::size_t quad = 0; quad < list.corners.size(); quad += 4) {
            const auto* corner = &list.corners[quad];
            uvs.push_back({corner[0].uv, corner[1].uv, corner[2].uv, corner[3].uv});
            pixels.push_back({corner[0].pixel, corner[1].pixel, corner[2].pixel, corner[3].pixel});
        }
        // Filled to its middle from the left, it keeps what lies left of that of the same quads.
        image.Drawn(Image::Mode::FillRight).fill = 0.5f;
        DrawList left;
        Interface::Get().Paint(left);
        image.GetEntity().DestroyNow();
        const auto area = [](const std::vector<DrawList::Corner>& corners) {
            float sum = 0;
            for (std::size_t quad = 0; quad < corners.size(); quad += 4) {
                float twice = 0;
                for (std::size_t i = quad; i < quad + 4; ++i) {
                    const Vec2 a = corners[i].pixel, b = corners[i == quad + 3 ? quad : i + 1].pixel;
                    twice += a.x * b.y - a.y * b.x;
                }
                sum += std::abs(twice) / 2;
            }
            return sum;
        };
        const float leftArea = area(left.corners), wholeArea = area(list.corners);
        EXPECT_NEAR(leftArea, wholeArea / 2, wholeArea * 0.01f);
        for (const DrawList::Corner& corner : left.corners) EXPECT_LE(corner.pixel.x, kMiddle.x + 0.01f);
        const Bitmap& page = Atlas::Shared().Pages().at(static_cast<std::size_t>(list.batches[0].surface.page)).bitmap;
        int drawnTexels = 0, lostTexels = 0;
        for (int y = 0; y < Atlas::kPageSize; ++y) {
            for (int x = 0; x < Atlas::kPageSize; ++x) {
                if (page.At(x, y) == kClear || (x < 8 && y < 8)) continue;
                const Vec2 uv = (Vec2(x, y) + 0.5f) / static_cast<float>(Atlas::kPageSize);
                ++drawnTexels;
                lostTexels += std::ranges::none_of(uvs, [&](const auto& quad) { return InQuad(quad, uv); });
            }
        }
        EXPECT_GT(drawnTexels, 0);
        EXPECT_EQ(lostTexels, 0);
        int covered = 0, twice = 0;
        const float half = side / 2 + 4;
        for (float y = kMiddle.y - half; y < kMiddle.y + half; ++y) {
            for (float x = kMiddle.x - half; x < kMiddle.x + half; ++x) {
                // Off the middle of the pixel a little, so that it never lies on an edge two quads share.
                const auto times = std::ranges::count_if(
                    pixels, [&](const auto& quad) { return InQuad(quad, Vec2(x + 0.51f, y + 0.503f)); });
                covered += times > 0;
                twice += times > 1;
            }
        }
        EXPECT_LT(static_cast<float>(covered), most * side * side) << covered;
        EXPECT_EQ(twice, 0);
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
