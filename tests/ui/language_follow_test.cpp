#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dev/driver.h"
#include "game/start/character_select.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "game/text/localizer.h"
#include "items/item_tooltip.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "support/shop_test.h"
#include "support/tour_walk.h"

namespace ember {
namespace {

// What each stop of every window tour shows in words, by the path of each text; figures and clocks are left out.
using Sights = std::map<std::string, std::map<std::string, std::string>>;

// As the options page's language buttons do in the game, and the title's language list before it.
void ChooseLanguage(std::string_view code) {
    const int number = std::ranges::find(kLanguages, code, &GameLanguage::code)->number;
    if (const Ref<Localizer> localizer = Localizer::Instance())
        localizer->SetLanguage(number);
    else if (const Ref<CharacterSelect> title = FindSingleton<CharacterSelect>())
        title->SetLanguage(number);
    else
        LocalizationText::SetLanguage(code);
}

// The paths of labels that stand in the world, such as the loot's name plates: a plate makes way for the others and for
// the hero by its width, so a longer name can stand under a window where the shorter one stood beside it.
std::set<std::string>& WorldLabels() {
    static std::set<std::string> paths;
    return paths;
}

std::map<std::string, std::string> Words(Driver& driver) {
    std::map<std::string, std::string> words;
    for (const ScreenItem& item : driver.Texts()) {
        const Ref<ui::Canvas> canvas = item.entity->GetInParents<ui::Canvas>();
        if (canvas && canvas->space == ui::Canvas::Space::World) WorldLabels().insert(item.path);
        // A letter of any script: every byte of a character beyond ASCII is 0x80 or more.
        if (std::ranges::any_of(item.label, [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte >= 0x80 || std::isalpha(byte);
            }))
            words[item.path] = item.label;
    }
    return words;
}

// Takes every tour; at each stop `look` sees the window as it stands.
Sights TakeTours(Driver& driver, const std::function<std::map<std::string, std::string>()>& look) {
    Sights sights;
    WalkTours(driver, [&](const std::string& tour, const std::string& stop) { sights[tour + "-" + stop] = look(); });
    return sights;
}

// A window writes many of its texts as it opens: an item's kind and options, a skill's figures, a shop row's price.
// Each stop of each tour is seen in Russian twice, a language that writes even a floor's name its own way: once with
// the language changed from English while the window shows, and once opened in Russian from the start. Both must read
// alike, word for word; a label in the world is compared where it shows both times.
TEST(LanguageChange, EveryWindowReadsAsIfItHadOpenedInTheNewLanguage) {
    Driver driver;
    const Sights switched = TakeTours(driver, [&] {
        ChooseLanguage("RU");
        auto words = Words(driver);
        ChooseLanguage("EN");
        return words;
    });
    driver.SetLanguage("RU");
    const Sights fresh = TakeTours(driver, [&] { return Words(driver); });

    ASSERT_EQ(switched.size(), fresh.size());
    std::vector<std::string> lagging;
    for (const auto& [stop, words] : fresh) {
        const auto& seen = switched.at(stop);
        for (const auto& [path, text] : words) {
            const auto found = seen.find(path);
            if (found == seen.end() && WorldLabels().contains(path)) continue;
            const std::string shown = found == seen.end() ? "(none)" : found->second;
            if (shown != text) lagging.push_back(stop + ": " + path + ": \"" + shown + "\" for \"" + text + "\"");
        }
        for (const auto& [path, text] : seen) {
            if (!words.contains(path) && !WorldLabels().contains(path))
                lagging.push_back(stop + ": " + path + ": \"" + text + "\" for (none)");
        }
    }
    std::string report;
    for (const std::string& line : lagging) report += "\n  " + line;
    EXPECT_TRUE(lagging.empty()) << lagging.size() << " texts lag the language:" << report;
}

using HiddenWindow = ShopTest;

// A window that stood open but hidden, its row put away, missed the change; it catches up as it shows again, before
// the player reads it.
TEST_F(HiddenWindow, IsRewrittenInTheNewLanguageAsItShowsAgain) {
    OpenMenuAt("Menu/Inven");
    const ItemPtr ring = Carry(9001);
    ASSERT_TRUE(ring);
    uItemTooltip& window = *Inventory::Instance()->InvenTooltip;
    window.Show(ring, true);
    const auto kindLine = [&] { return window.textRarityNType->GetText(); };
    const auto expected = [&] {
        return uItemTooltip::GetTextbyRarity(ring->Rarity) + uItemTooltip::GetTextbyItemtype(ring->ItemType);
    };
    ASSERT_EQ(kindLine(), expected());
    const std::string english = kindLine();

    Entity& row = *window.GetEntity().Parent();
    row.SetActive(false);
    ChooseLanguage("RU");
    row.SetActive(true);
    EXPECT_NE(kindLine(), english);
    EXPECT_EQ(kindLine(), expected());
}

}  // namespace
}  // namespace ember
