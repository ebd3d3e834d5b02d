#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/level_test.h"

namespace ember {
namespace {

class HudKeys : public LevelTest {};

// The play screen's keys answer from the hero's first moment, while the floor's name still comes in: every key that
// the screen shows once the name has gone shows already then, and F opens the floor chooser at once.
TEST_F(HudKeys, EveryKeyOfThePlayScreenAnswersWhileTheFloorsNameComesIn) {
    ASSERT_NO_FATAL_FAILURE(EnterWhileTheFloorsNameComesIn());
    const auto keys = [&] {
        std::set<std::string> shown;
        for (const ScreenItem& control : driver.Controls()) shown.insert(control.path);
        return shown;
    };
    const std::set<std::string> early = keys();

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

}  // namespace
}  // namespace ember
