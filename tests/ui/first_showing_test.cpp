#include <gtest/gtest.h>

#include <algorithm>

#include "game/record/my_info.h"
#include "platform/render/first_use.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/interface.h"
#include "support/shop_test.h"

namespace ember {
namespace {

using FirstShowing = ShopTest;

int GlyphsMadeBy(const std::function<void()>& action) {
    TakeFirstUses();
    action();
    return static_cast<int>(std::ranges::count(TakeFirstUses(), std::string("glyph"), &FirstUse::what));
}

// The loading screen paints every shut window. The purse in the menu's header shows what play has brought in by the
// time the menu first opens, and its digits were drawn then too.
TEST_F(FirstShowing, TheMenusPurseOpensOnANewSumWithoutNewGlyphs) {
    Begin(10);
    LogFirstUses(true);
    ui::DrawList scratch;
    ui::Interface::Get().PaintHidden(scratch);
    ui::Interface::Get().Paint(scratch);

    Record().nMoney = 9'876'543;
    Record().nSP = 2'048;
    Record().nRuby = 71;
    Manager().UpdateFotuneText();
    driver.PressKey(Key::Menu);
    driver.Tap("Menu/Inven");
    EXPECT_EQ(GlyphsMadeBy([&] { ui::Interface::Get().Paint(scratch); }), 0);
    LogFirstUses(false);
}

}  // namespace
}  // namespace ember
