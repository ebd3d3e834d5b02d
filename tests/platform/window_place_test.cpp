#include "platform/render/window_place.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

// A window manager's frame as Openbox draws it: a title bar of 22 and edges of 1, 5 at the bottom.
constexpr WindowFrame kTitleBar{.top = 22, .left = 1, .bottom = 5, .right = 1};

TEST(WindowPlace, TheWindowAndItsFrameLieOnTheScreenAndKeepTheirShape) {
    const struct {
        ScreenBox usable;
        WindowFrame frame;
        ScreenBox placed;
    } cases[] = {
        // A screen of the window's size: the title bar would push the picture's bottom 27 rows off it.
        {{0, 0, 1280, 720}, kTitleBar, {24, 22, 1232, 693}},
        // A laptop's screen with a panel of 32 at the top.
        {{0, 32, 1366, 736}, kTitleBar, {53, 54, 1260, 709}},
        // Room enough: the size asked for, in the middle.
        {{0, 0, 1920, 1080}, kTitleBar, {320, 188, 1280, 720}},
        {{0, 0, 1280, 720}, {}, {0, 0, 1280, 720}},
        // A small screen: the width decides.
        {{0, 0, 800, 600}, kTitleBar, {1, 84, 798, 448}},
    };
    for (const auto& [usable, frame, placed] : cases) {
        const ScreenBox inside = PlaceWindow(usable, 1280, 720, frame);
        EXPECT_EQ(inside, placed) << usable.width << "x" << usable.height << " at " << inside.x << "," << inside.y
                                  << ": " << inside.width << "x" << inside.height;
    }
}

TEST(WindowPlace, AWindowIsRefittedOnlyWhereItAndItsFrameDoNotFit) {
    constexpr ScreenBox kLaptop{0, 32, 1366, 736};
    EXPECT_EQ(RefitWindow({0, 0, 1280, 720}, 1280, 720, 1280, 720, kTitleBar), (ScreenBox{24, 22, 1232, 693}));
    // Maximised by the window manager, or made smaller by the player: left as it is.
    EXPECT_EQ(RefitWindow(kLaptop, 1364, 709, 1280, 720, kTitleBar), std::nullopt);
    EXPECT_EQ(RefitWindow(kLaptop, 640, 360, 1280, 720, kTitleBar), std::nullopt);
}

}  // namespace
}  // namespace ember
