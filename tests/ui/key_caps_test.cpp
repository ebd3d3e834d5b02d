#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "dev/interface_audit.h"
#include "support/tour_walk.h"

namespace ember {
namespace {

// On a small window (a unit is half a pixel at 640 x 360) and a tall one (0.56), a key's cap swells about its middle
// until its letter reads at 10 pixels, and stays on the screen and inside what holds it: the play screen's caps
// (the skills, the potion, the class and run buttons, the menu's), the menu's tabs and the dialogs'.
TEST(KeyCaps, ReadAtTenPixelsOnASmallAndATallWindow) {
    // The play screen at both; the title, the menu and the dialogs at the small one.
    const std::pair<IVec2, std::set<std::string>> cases[] = {{{640, 360}, {"hero", "level"}}, {{720, 1280}, {"hero"}}};
    for (const auto& [size, tours] : cases) {
        Driver driver({.size = size});
        int caps = 0;
        WalkTours(driver, tours, [&](const std::string& tour, const std::string& stop) {
            const std::string where = fmt::format("{}-{} at {}x{}", tour, stop, size.x, size.y);
            for (const TextSize& text : TextSizes()) {
                if (!text.path.ends_with("/Key/Caption")) continue;
                ++caps;
                EXPECT_GE(text.pixels, 9.9f) << where << ": " << text.path << " \"" << text.text << "\"";
            }
            for (const std::string& fault : LayoutFaults()) ADD_FAILURE() << where << ": " << fault;
        });
        EXPECT_GT(caps, 30) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace ember
