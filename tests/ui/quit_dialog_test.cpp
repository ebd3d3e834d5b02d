#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <string>

#include "game/record/save_file.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "game/text/localizer.h"
#include "platform/core/files.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/full_disk.h"
#include "support/level_test.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

class QuitDialog : public LevelTest {};

// The safe answer is the one coloured button, and the one that Enter presses; Esc takes the question back too.
TEST_F(QuitDialog, EnterPressesTheOnlyColouredButtonAndEscTakesTheQuestionBack) {
    Begin(1);
    driver.PressKey(Key::Back);
    driver.Until("QuitGame", 5);
    int coloured = 0;
    for (const auto& button : Manager().quitDialog->GetAllInChildren<ui::Button>()) {
        const bool plain = button->GetEntity().Get<ui::Image>()->sprite == "button";
        coloured += plain ? 0 : 1;
        EXPECT_EQ(!plain, button->AnswersTo(Key::Confirm)) << button->GetEntity().Name();
        EXPECT_EQ(!plain, button->GetEntity().Name() == "Common_Cancel") << "the safe answer";
    }
    EXPECT_EQ(coloured, 1);

    driver.PressKey(Key::Back);
    EXPECT_FALSE(driver.IsVisible("QuitGame"));
    ExpectPlay();
}

// The three answers stand side by side, so their words share one size in every language: German's "Hochladen und
// beenden" as large as "Beenden" and "Abbrechen" beside it.
TEST_F(QuitDialog, TheAnswersShareOneSizeInEveryLanguage) {
    Begin(1);
    driver.PressKey(Key::Back);
    driver.Until("QuitGame", 5);
    driver.Wait(0.5f);  // opened to its full size
    for (const GameLanguage& language : kLanguages) {
        Localizer::Instance()->SetLanguage(language.number);
        std::map<std::string, float> words;
        for (const auto& button : Manager().quitDialog->GetAllInChildren<ui::Button>()) {
            const Ref<Entity> label = button->GetEntity().Find("Text");
            ASSERT_TRUE(label) << button->GetEntity().Name();
            const auto box = ui::Rect::Of(*label).ScreenBox();
            ASSERT_TRUE(box) << button->GetEntity().Name();
            const ui::Text& word = *label->Get<ui::Text>();
            words[word.GetText()] = word.ShrinkIn(box->Size());
        }
        const auto [smallest, largest] = std::ranges::minmax(words | std::views::values);
        EXPECT_NEAR(smallest, largest, 0.01f) << language.code << ": " << testing::PrintToString(words);
    }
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

// Esc pressed as the level fades out would ask about a level that is already being left, under the darkening
// cover, and the door of the next one would open under that question, where Enter, Descend's key, quits the game.
TEST_F(QuitDialog, AnEscAsTheLevelFadesOutLeavesNoQuestionOverTheNextDoor) {
    Begin(1);
    EnterPortal();
    driver.TapWhenReady("Game_Result_Next");
    ASSERT_TRUE(driver.WaitUntil([&] { return Manager().FadeImage->color.a > 0.2f; }, 5)) << "the level fades out";
    driver.PressKey(Key::Back);
    EXPECT_FALSE(driver.IsVisible("QuitGame"));

    driver.Until("Loading_Descend");
    EXPECT_FALSE(driver.IsVisible("QuitGame"));
    driver.PressKey(Key::Confirm);
    EXPECT_FALSE(World::Current().IsQuitting());
    ExpectPlay();
    EXPECT_EQ(CurrentLevel(), 2);
}

// The disk may have filled since the last save, or the player may have been told of it long ago: either way a quit
// that cannot save says so and leaves the game open, and Quit pressed again after that quits all the same.
TEST_F(QuitDialog, AQuitThatCannotSaveSaysSoAndQuitsOnlyWhenPressedAgain) {
    Begin(1);
    const std::string lastSave = ReadFile(SavePath()).value();
    auto fullDisk = std::make_optional<FullDisk>();
    EXPECT_FALSE(MyInfo::Instance().Save_currentCharInfo()) << "a save in play has already told of the full disk";
    driver.TapWhenReady("Notice/Buttons/OK", 5);

    Record().nMoney += 500;
    driver.PressKey(Key::Back);
    driver.TapWhenReady("QuitGame_Quit", 5);
    driver.Wait(0.5f);
    EXPECT_FALSE(World::Current().IsQuitting());
    ASSERT_TRUE(driver.IsVisible("MessageBox/Notice"));
    EXPECT_EQ(Manager().MessageBox->notice_Content->GetText(), LocalizationText::GetText("Message_SaveWriteFail"));
    EXPECT_EQ(ReadFile(SavePath()), lastSave);
    driver.TapWhenReady("Notice/Buttons/OK", 5);
    EXPECT_TRUE(driver.IsVisible("QuitGame")) << "the choice is offered again";

    driver.TapWhenReady("QuitGame_Quit", 5);
    EXPECT_TRUE(driver.WaitUntil([] { return World::Current().IsQuitting(); }, 2));
    fullDisk.reset();
}

// With room again, the second Quit saves as the first would have.
TEST_F(QuitDialog, AQuitAfterRoomIsMadeSavesAndQuits) {
    Begin(1);
    {
        const FullDisk fullDisk;
        driver.PressKey(Key::Back);
        driver.TapWhenReady("QuitGame_Quit", 5);
        driver.TapWhenReady("Notice/Buttons/OK", 5);
        EXPECT_FALSE(World::Current().IsQuitting());
    }
    Record().nMoney = 4321;
    driver.TapWhenReady("QuitGame_Quit", 5);
    EXPECT_TRUE(driver.WaitUntil([] { return World::Current().IsQuitting(); }, 2));
    driver.Restart();
    EnterLevel(driver);
    EXPECT_EQ(Record().nMoney, 4321);
}

}  // namespace
}  // namespace ember
