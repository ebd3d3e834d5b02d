/*
 * Adds two steps to the level fixture: checking and closing a notice, and restarting the game back
 * into a level.
 */
#pragma once

#include "game/text/localization_text.h"
#include "platform/host/faults.h"
#include "platform/ui/text.h"
#include "support/level_test.h"
#include "ui/windows/message_box.h"

namespace ember {

class ServicesTest : public LevelTest {
protected:
    // Checks the notice that is showing, and closes it.
    void ExpectNotice(const char* key) {
        driver.Until("MessageBox/Notice", 5);
        EXPECT_EQ(Manager().MessageBox->notice_Content->GetText(), LocalizationText::GetText(key));
        driver.TapWhenReady("Notice/Buttons/OK", 5);
    }

    // Unlike Begin, this saves no prepared record before entering.
    void RestartAndEnter() {
        driver.Restart();
        EnterLevel(driver);
        driver.Wait(2);
    }
};

}  // namespace ember
