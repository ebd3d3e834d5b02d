#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "support/level_test.h"

namespace ember {
namespace {

class QuitDialog : public LevelTest {};

// Enter answers the question that Esc asked, so the one coloured button is the one that Enter presses.
TEST_F(QuitDialog, EnterPressesTheOnlyColouredButtonAndEscTakesTheQuestionBack) {
    Begin(1);
    driver.PressKey(Key::Back);
    driver.Until("QuitGame", 5);
    int coloured = 0;
    for (const auto& button : Manager().quitDialog->GetAllInChildren<ui::Button>()) {
        const bool plain = button->GetEntity().Get<ui::Image>()->sprite == "button";
        coloured += plain ? 0 : 1;
        EXPECT_EQ(!plain, button->AnswersTo(Key::Confirm)) << button->GetEntity().Name();
    }
    EXPECT_EQ(coloured, 1);

    driver.PressKey(Key::Back);
    EXPECT_FALSE(driver.IsVisible("QuitGame"));
    ExpectPlay();
}

// The floor's name comes in as play begins; an Esc pressed then asks to quit at once, as it would a moment later,
// and taking the question back lets the title go on to its end.
TEST_F(QuitDialog, TheFirstEscOfPlayAsksEvenWhileTheFloorsNameComesIn) {
    ASSERT_NO_FATAL_FAILURE(EnterWhileTheFloorsNameComesIn());
    driver.PressKey(Key::Back);
    EXPECT_TRUE(driver.IsVisible("QuitGame"));

    driver.PressKey(Key::Back);
    EXPECT_FALSE(driver.IsVisible("QuitGame"));
    ExpectPlay();
    EXPECT_TRUE(driver.WaitUntil([&] { return !driver.IsVisible("Title/Banner"); }, 5)) << "the title ends";
}

}  // namespace
}  // namespace ember
