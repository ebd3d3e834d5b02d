/*
 * Runs the interface in real windows on a throwaway X server and drives them with xdotool, so that
 * input and window state come through the system and not from a faked event. Each test starts a
 * server, checks that it runs and only then opens a display, because the window finds its server
 * through DISPLAY. What xdotool does arrives with a delay, so the tests keep reading input until
 * the expected result shows or a deadline passes.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>

#include "platform/input/input_reader.h"
#include "platform/render/display.h"
#include "platform/ui/image.h"
#include "platform/ui/painter.h"
#include "support/screen_test.h"

namespace ember::ui {
namespace {

// An X server of the test's own, which DISPLAY names while it lives.
class VirtualDesktop {
public:
    VirtualDesktop() {
        int ends[2];
        if (pipe(ends) != 0) return;
        const std::string writeEnd = std::to_string(ends[1]);
        const char* arguments[] = {"Xvfb", "-displayfd", writeEnd.c_str(), "-screen",
                                   "0",    "640x360x24", "-noreset",       nullptr};
        if (posix_spawnp(&server, "Xvfb", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) server = 0;
        // With the parent's copy of the write end closed, the read below meets the end of the pipe
        // if the server fails to start or dies, and does not block for good.
        close(ends[1]);
        std::string name = ":";
        // The server picks a free display number and writes it with a newline once it is ready, so
        // this also waits for it: "99" and a newline give ":99".
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(ends[0]);
        running = name.size() > 1 && setenv("DISPLAY", name.c_str(), 1) == 0;
    }
    ~VirtualDesktop() {
        unsetenv("DISPLAY");
        // A pid of 0 would make kill signal the test's own process group.
        if (server == 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    bool running = false;

private:
    pid_t server = 0;
};

using RealWindow = ScreenTest;

TEST_F(RealWindow, ARealClickAndARealKeyReachAButton) {
    // Declared before the display, so it is destroyed after it and the server outlives the window.
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.running) << "install the packages xvfb and xdotool";
    Display display({.title = "Test", .icon = "", .width = 640, .height = 360});
    PaintInterfaceOn(display);

    int clicks = 0;
    auto& face = Add<Image>(canvas, {200, 200}).At(Anchor::TopRight).Tint({1, 0, 0, 1});
    face.GetEntity().Add<Button>().Shortcut(Key::Confirm).OnClick([&] { ++clicks; });

    InputReader reader;
    const auto runUntilClicks = [&](int wanted) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // At least five frames run even when the count is already reached, so a click too many has
        // time to show; with 0 wanted it is exactly five.
        for (int frame = 0; frame < 5 || (clicks < wanted && std::chrono::steady_clock::now() < deadline); ++frame) {
            display.UpdateScreen();
            Send(reader.Read(display.PixelSize()));
            display.Draw();
            display.Present();
        }
        return clicks;
    };
    runUntilClicks(0);
    // At half a pixel per unit the button covers x 540 to 640 and y 0 to 100, so this is its
    // middle.
    EXPECT_EQ(display.Capture().At(590, 50), (Color{1, 0, 0, 1}));

    // The first click falls outside the button and must not count.
    ASSERT_EQ(std::system("xdotool mousemove 50 50 click 1 mousemove 590 50 click 1"), 0);
    EXPECT_EQ(runUntilClicks(1), 1);
    ASSERT_EQ(std::system("xdotool key Return"), 0);
    EXPECT_EQ(runUntilClicks(2), 2);
}

// After an offscreen display, as the drawing tests and the dev tool's pictures open, a window is a real one again.
TEST_F(RealWindow, AWindowLargerThanTheScreenOpensAsLargeAsFitsOfTheSameShape) {
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.running) << "install the packages xvfb and xdotool";
    EXPECT_EQ(Display({.width = 1280, .height = 720, .offscreen = true}).PixelSize(), Vec2(1280, 720));
    // On the screen of 640 by 360, 800 by 800 is scaled by 360 / 800 = 0.45.
    for (const auto& [asked, opened] : {std::pair(Vec2(1280, 720), Vec2(640, 360)),
                                        {Vec2(800, 800), Vec2(360, 360)},
                                        {Vec2(320, 200), Vec2(320, 200)}}) {
        const Display display(
            {.title = "Fitted", .icon = "", .width = static_cast<int>(asked.x), .height = static_cast<int>(asked.y)});
        EXPECT_EQ(display.PixelSize(), opened) << asked.x << "x" << asked.y;
    }
}

// The game stops while its window is minimised or hidden, as a phone stops one that goes to the background.
TEST_F(RealWindow, AWindowOutOfSightSaysSo) {
    VirtualDesktop desktop;
    ASSERT_TRUE(desktop.running) << "install the packages xvfb and xdotool";
    Display display({.title = "Out of sight", .icon = "", .width = 320, .height = 200});
    InputReader reader;
    // The server's word reaches the window a little after xdotool's.
    const auto unseenAfter = [&](const char* command, bool expected) {
        // An empty optional equals neither true nor false, so a failed command fails either
        // expectation.
        if (std::system(command) != 0) return std::optional<bool>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        do {
            reader.Read(display.PixelSize());
        } while (display.Unseen() != expected && std::chrono::steady_clock::now() < deadline);
        return std::optional(display.Unseen());
    };
    EXPECT_EQ(unseenAfter("true", false), false);
    // A window that never reaches the server would keep xdotool's --sync waiting for good.
    EXPECT_EQ(unseenAfter("timeout 10 xdotool search --sync --name '^Out of sight$' windowunmap --sync", true), true);
    EXPECT_EQ(unseenAfter("timeout 10 xdotool search --name '^Out of sight$' windowmap --sync", false), false);
}

}  // namespace
}  // namespace ember::ui
