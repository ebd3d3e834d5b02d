#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "platform/render/first_use.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/interface.h"
#include "support/shop_test.h"
#include "ui/windows/message_line.h"

namespace ember {
namespace {

// Play after the loading screen, which painted every shut window, and a first frame painted since.
class FirstShowing : public ShopTest {
protected:
    void SetUp() override {
        Begin(10);
        LogFirstUses(true);
        ui::Interface::Get().PaintHidden(scratch);
        ui::Interface::Get().Paint(scratch);
    }
    void TearDown() override { LogFirstUses(false); }

    // What painting the interface made for the first time.
    std::vector<std::string> MadeByPainting() {
        TakeFirstUses();
        ui::Interface::Get().Paint(scratch);
        std::vector<std::string> made;
        for (const FirstUse& use : TakeFirstUses()) made.push_back(use.what);
        return made;
    }

    ui::DrawList scratch;
};

// The loading screen paints every shut window. By the time the bag first opens, play has brought in gold, levels and
// stacks of loot, and the figures they show were drawn then too: the purse in the menu's header, the hero's stats and
// the slots' corners.
TEST_F(FirstShowing, TheBagOpensAfterPlayWithoutNewGlyphs) {
    Record().nMoney = 9'876'543;
    Record().nSP = 2'048;
    Record().nRuby = 71;
    Manager().UpdateFotuneText();
    Record().nLevel += 37;
    MyInfo::Instance().UpdateStat();
    Inventory::Instance()->UpdateStatInfomation();
    ASSERT_TRUE(Carry(2, 68));
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Inven");
    EXPECT_THAT(MadeByPainting(), testing::IsEmpty());
}

// The purse and the experience bar stand over play, and count up to every new sum: the rehearsal drew their figures.
TEST_F(FirstShowing, ThePlayScreensFiguresChangeWithoutNewGlyphs) {
    // Within what the plates hold at full size: a longer sum is shrunk to fit, at a size of its own.
    Record().nMoney = 48'215;
    Record().nSP = 2'048;
    Record().nRuby = 71;
    Manager().UpdateFotuneText();
    Manager().AddXP(3.7f);
    for (int frame = 0; frame < 30; ++frame) {
        driver.Step();
        EXPECT_THAT(MadeByPainting(), testing::IsEmpty()) << frame;
    }
}

// A fall drops gold and gems and the log says so: its words were drawn by the loading screen, not in the frame of the
// fall.
TEST_F(FirstShowing, TheLogSaysAFallsLossesWithoutNewGlyphs) {
    MessageLine::Instance()->AddMessage([] { return "4821" + LocalizationText::GetText("Message_DropGold"); }, 1);
    MessageLine::Instance()->AddMessage([] { return "37" + LocalizationText::GetText("Message_DropGem"); }, 1);
    driver.Step();
    EXPECT_THAT(MadeByPainting(), testing::IsEmpty());
}

}  // namespace
}  // namespace ember
