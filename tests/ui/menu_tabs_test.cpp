#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ranges>
#include <string>
#include <vector>

#include "game/text/languages.h"
#include "game/text/localizer.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/shop_test.h"

namespace ember {
namespace {

using MenuTabs = ShopTest;

// How far each shown tab's word is shrunk to fit, by the row of tabs it stands in.
std::map<Entity*, std::map<std::string, float>> TabWordSizes() {
    std::map<Entity*, std::map<std::string, float>> rows;
    for (const Ref<ui::Toggle>& tab : FindComponents<ui::Toggle>()) {
        if (!tab->exclusive) continue;
        const Ref<Entity> label = tab->GetEntity().Find("Text");
        const auto box = label && label->IsActive() ? ui::Rect::Of(*label).ScreenBox() : std::nullopt;
        if (!box) continue;
        const ui::Text& word = *label->Get<ui::Text>();
        rows[tab->GetEntity().Parent().Get()][word.GetText()] = word.ShrinkIn(box->Size());
    }
    return rows;
}

// Tabs that stand together show their words at one size in every language: German's "Optionen" as large as
// "Tasche" beside it, Vietnamese "Đồng minh" as large as "Túi đồ".
TEST_F(MenuTabs, TheWordsOfARowOfTabsShareOneSizeInEveryLanguage) {
    OpenMenuAt("Menu/Inven");
    for (const GameLanguage& language : kLanguages) {
        Localizer::Instance()->SetLanguage(language.number);
        for (const char* page : {"Menu/Inven", "Menu/Shop", "Menu/Skill", "Menu/Merc", "Menu/Setting"}) {
            driver.Tap(page);
            for (const auto& [row, words] : TabWordSizes()) {
                const auto [smallest, largest] = std::ranges::minmax(words | std::views::values);
                EXPECT_NEAR(smallest, largest, 0.01f)
                    << language.code << ", " << page << ": " << testing::PrintToString(words);
            }
        }
    }
}

}  // namespace
}  // namespace ember
