#include "platform/ui/draw/flat_pictures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/display.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "platform/ui/text.h"
#include "support/screen_test.h"

namespace ember::ui {
namespace {

constexpr Vec2 kScreen{1280, 720};

void AddQuad(DrawList& list, Box box, Color color = {1, 1, 1, 1}) {
    if (list.batches.size() <= list.sealed) list.batches.push_back({{.page = 0}, {Vec2(0), kScreen}, false, 0});
    ++list.batches.back().quads;
    for (const Vec2& corner : {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)})
        list.corners.push_back({corner, (corner - box.min) / 1024.0f, Vec4(color.Rgb() * color.a, color.a), 0});
}

const Object kPlate;

// A quad, then a group of a plate and the icon on it, then another quad.
DrawList Frame(Vec2 at, Color icon = {1, 1, 1, 1}, const Object& owner = kPlate) {
    DrawList list;
    AddQuad(list, {Vec2(0), Vec2(10)});
    list.sealed = list.batches.size();
    list.groups.push_back({list.batches.size(), 0, &owner});
    AddQuad(list, {at, at + Vec2(80)});
    AddQuad(list, {at + Vec2(10.5f), at + Vec2(70.5f)}, icon);
    list.groups.back().endBatch = list.sealed = list.batches.size();
    AddQuad(list, {Vec2(20), Vec2(30)});
    return list;
}

struct Arranged {
    DrawList shown;
    std::vector<FlatPictures::Making> making;
};

Arranged Arrange(FlatPictures& flat, const DrawList& list, int generation = 0) {
    static const auto picture = Texture::Target(FlatPictures::kSize, FlatPictures::kSize);
    Arranged result;
    flat.Arrange(list, kScreen, generation, picture, result.shown, result.making);
    return result;
}

bool DrawnAsUsual(const Arranged& arranged, const DrawList& list) {
    return arranged.shown.corners.size() == list.corners.size() && arranged.making.empty();
}

TEST(FlatPictures, AGroupThatHoldsStillIsMadeOnceAndDrawnAsOneQuadTexelForPixel) {
    FlatPictures flat;
    const Vec2 at(300.25f, 200.75f);
    for (int frame = 0; frame < FlatPictures::kSettledFrames; ++frame)
        EXPECT_TRUE(DrawnAsUsual(Arrange(flat, Frame(at)), Frame(at))) << frame;

    const Arranged made = Arrange(flat, Frame(at));
    ASSERT_EQ(made.making.size(), 1u);
    // The quads before and after keep their places, and the group's two become one.
    ASSERT_EQ(made.shown.batches.size(), 3u);
    EXPECT_EQ(made.shown.batches[1].quads, 1);
    ASSERT_EQ(made.shown.corners.size(), 12u);
    EXPECT_EQ(made.shown.corners[0].pixel, Vec2(0));
    EXPECT_EQ(made.shown.corners[8].pixel, Vec2(20));
    // Whole pixels all round what the group reached, and as many texels.
    const DrawList::Corner& first = made.shown.corners[4];
    const DrawList::Corner& third = made.shown.corners[6];
    EXPECT_EQ(first.pixel, Vec2(300, 200));
    EXPECT_EQ(third.pixel, Vec2(381, 281));
    EXPECT_EQ(glm::abs(third.uv - first.uv) * float(FlatPictures::kSize), Vec2(81));
    EXPECT_EQ(made.making[0].region.Size(), Vec2(81));
    EXPECT_EQ(made.making[0].offset, made.making[0].region.min - Vec2(300, 200));
    // Made into its place, each quad moved by the same whole pixels.
    const DrawList moved = FlatPictures::Moved(Frame(at), made.making);
    ASSERT_EQ(moved.corners.size(), 8u);
    EXPECT_EQ(moved.corners[0].pixel, at + made.making[0].offset);
    EXPECT_EQ(moved.batches[0].clip, made.making[0].region);

    const Arranged after = Arrange(flat, Frame(at));
    EXPECT_TRUE(after.making.empty());
    EXPECT_EQ(after.shown.corners.size(), 12u);
}

TEST(FlatPictures, WhatChangesIsDrawnAsUsualUntilItHoldsStillAgain) {
    const Vec2 at(300, 200);
    struct Change {
        std::string what;
        std::function<Arranged(FlatPictures&)> frame;
        bool remade;
    };
    const std::vector<Change> changes{
        {"the icon's colour",
         [&](FlatPictures& flat) {
             return Arrange(flat, Frame(at, {1, 0, 0, 1}));
         },
         true},
        {"half a pixel's move", [&](FlatPictures& flat) { return Arrange(flat, Frame(at + Vec2(0.5f, 0))); }, true},
        {"the atlas begun anew", [&](FlatPictures& flat) { return Arrange(flat, Frame(at), 1); }, true},
        {"three whole pixels' move", [&](FlatPictures& flat) { return Arrange(flat, Frame(at + Vec2(3, -2))); }, false},
    };
    for (const Change& change : changes) {
        FlatPictures flat;
        for (int frame = 0; frame <= FlatPictures::kSettledFrames; ++frame) Arrange(flat, Frame(at));
        const Arranged changed = change.frame(flat);
        if (!change.remade) {
            EXPECT_TRUE(changed.making.empty()) << change.what;
            EXPECT_EQ(changed.shown.corners.size(), 12u) << change.what;
            EXPECT_EQ(changed.shown.corners[4].pixel, at + Vec2(3, -2)) << change.what;
            continue;
        }
        EXPECT_EQ(changed.shown.corners.size(), 16u) << change.what;
        for (int frame = 1; frame < FlatPictures::kSettledFrames; ++frame) change.frame(flat);
        EXPECT_EQ(change.frame(flat).making.size(), 1u) << change.what;
    }
}

// A window shut and another opened may put a new button where the memory of an old one lay. It settles as any new one
// does: whether it took up the old one's picture depended on where the memory fell, which differed from run to run, and
// a picture of layers can differ from the layers by a step of colour, so the same game drew two pictures.
TEST(FlatPictures, AGroupMadeWhereAGoneOneLaySettlesAfresh) {
    FlatPictures flat;
    const Vec2 at(300, 200);
    std::optional<Object> button;
    button.emplace();
    for (int frame = 0; frame <= FlatPictures::kSettledFrames; ++frame) Arrange(flat, Frame(at, {1, 1, 1, 1}, *button));
    const Object* const lay = &*button;
    button.reset();
    button.emplace();
    ASSERT_EQ(&*button, lay);
    for (int frame = 0; frame < FlatPictures::kSettledFrames; ++frame) {
        const DrawList list = Frame(at, {1, 1, 1, 1}, *button);
        EXPECT_TRUE(DrawnAsUsual(Arrange(flat, list), list)) << frame;
    }
    EXPECT_EQ(Arrange(flat, Frame(at, {1, 1, 1, 1}, *button)).making.size(), 1u);
}

TEST(FlatPictures, ALargeGroupOrOneReadingAPictureOrAFullTextureDrawsAsUsual) {
    FlatPictures flat;
    DrawList large = Frame(Vec2(0));
    large.corners[6].pixel = large.corners[5].pixel = Vec2(FlatPictures::kSize);
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(DrawnAsUsual(Arrange(flat, large), large));
    // A banner across the screen is not too large.
    DrawList banner = Frame(Vec2(0));
    banner.corners[5].pixel.x = banner.corners[6].pixel.x = 820;
    for (int frame = 0; frame < FlatPictures::kSettledFrames; ++frame) Arrange(flat, banner);
    EXPECT_EQ(Arrange(flat, banner).making.size(), 1u);
    // Nor one that shows a camera's picture, which is drawn after the interface is arranged.
    DrawList map = Frame(Vec2(0));
    map.batches[1].surface = {.texture = Texture::Target(64, 64)};
    for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(DrawnAsUsual(Arrange(flat, map), map));

    // Groups of many owners fill the texture: those that find no place wait for the next frame, which starts afresh.
    std::vector<Object> owners(40);
    DrawList many;
    for (Object& owner : owners) {
        many.sealed = many.batches.size();
        many.groups.push_back({many.batches.size(), 0, &owner});
        AddQuad(many, {Vec2(0), Vec2(200)});
        many.groups.back().endBatch = many.sealed = many.batches.size();
    }
    std::size_t made = 0;
    for (int frame = 0; frame < 3 * FlatPictures::kSettledFrames; ++frame) made += Arrange(flat, many).making.size();
    EXPECT_GT(made, 0u);
    EXPECT_LT(made, owners.size());
}

// The whole way through the driver: a plate with an icon and an outlined label looks the same drawn as one picture.
TEST_F(ScreenTest, APictureOfAWidgetShowsWhatItsLayersDid) {
    Display display{{.width = 640, .height = 360, .offscreen = true}};
    PaintInterfaceOn(display);
    auto& plate = Add<Image>(canvas, {120, 90}).At(Anchor::TopLeft, {33.3f, -41.7f}).Tint({0.2f, 0.3f, 0.5f, 0.8f});
    plate.GetRect().keptAsPicture = true;
    Add<Image>(plate.GetEntity(), {40, 40}).At(Anchor::Left, {8, 0}).Tint({1, 0.6f, 0.1f, 0.7f});
    Add<Text>(plate.GetEntity(), {70, 40}).At(Anchor::Right).Outlined().SetText("Ab 12");

    const auto draw = [&] {
        world.Step();
        display.Draw();
        return display.Capture();
    };
    const Bitmap layered = draw();
    for (int frame = 0; frame < FlatPictures::kSettledFrames; ++frame) draw();
    EXPECT_EQ(Interface::Get().keptPictures, 1);
    const Bitmap pictured = draw();
    int largest = 0, differing = 0;
    for (std::size_t i = 0; i < layered.pixels.size(); ++i) {
        const int step = std::abs(int(layered.pixels[i]) - int(pictured.pixels[i]));
        largest = std::max(largest, step);
        differing += step > 0;
    }
    EXPECT_LE(largest, 1) << differing << " channels differ";
}

}  // namespace
}  // namespace ember::ui
