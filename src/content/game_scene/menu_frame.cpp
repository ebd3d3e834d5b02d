#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "game/text/localized_label.h"

namespace ember {
namespace {

using namespace kit;
using Screen = LabelScreen::Name;

constexpr float kMargin = 32;
constexpr float kHeaderHeight = 88;

void AddWallet(Entity& header, Gamemanager& manager) {
    auto& wallet = Row(header, "Fortune").Spacing(12).Padding({16, 0}).Height(44);
    // On a narrow page the tabs' words give way rather than the sums.
    wallet.GetRect().holdsLength = true;
    Background(wallet, "pill");
    const auto sum = [&](const char* name, const char* icon) -> ui::Text& {
        ui::Text& text = Amount(wallet, name, icon).Font(18);
        text.mayShow = kSumCharacters;
        return text;
    };
    manager.TextFotune_Gold.emplace_back(sum("Gold", "gold"));
    manager.TextFotune_SpGem.emplace_back(sum("Gem", "gem"));
    manager.TextFotune_Ruby.emplace_back(sum("Ruby", "ruby"));
}

}  // namespace

MenuPages AddMenuFrame(Entity& canvas, Gamemanager& manager) {
    canvas.Add<LabelScreen>().screen = Screen::Menu;
    ReadablePages(canvas);
    auto& cover = Picture(canvas, "Cover", "").Fill().Tint(Color::Hex(0x0f1016, 0.95f)).Blocking().Hidden();
    Picture(cover, "Vignette", "vignette").Fill();
    auto& window = Area(cover, "Window").Hidden();
    window.GetRect().maxSize = kLargestPage;
    manager.menuWindow = window.GetEntity();

    auto& header = Row(window, "Header").Spacing(12).Across(Anchor::Top, kMargin, -20).Height(kButtonHeight);
    auto& tabs = Row(header, "Menu").Spacing(6);
    Spacer(header);
    AddWallet(header, manager);
    ShowKey(IconButton(header, "Exit", "cross")
                .Shortcut(Key::Back, Key::Menu)
                .OnClick(manager, &Gamemanager::CloseMenuWindow),
            Key::Back);

    auto& pages = Area(window, "Pages").Fill({kMargin, kHeaderHeight, kMargin, kMargin});
    // The number keys choose the tabs in the order they stand: the skills that they cast in play lie under the menu.
    const auto page = [&](const char* name, const char* key, Sprite icon, Screen screen, Key shortcut) {
        Entity& body = Area(pages, name);
        body.Add<LabelScreen>().screen = screen;
        // As wide as its word needs, and no narrower than the rest: every tab's word then stands at one size, the
        // longest ("Đồng minh", "Optionen") as large as "Bag".
        auto& tab = Tab(tabs, key, std::move(icon)).Named(name).Grow(0).Shows(body);
        tab.GetRect().minWidth = 148;
        ShowKey(tab, shortcut);
        return MenuPage{body, tab};
    };
    const MenuPages menu{
        .window = window,
        .inventory = page("Inven", "Menu_Inve", "knapsack:leather", Screen::Inven, Key::Skill1),
        .shop = page("Shop", "Menu_Shop", "swap-bag:gold", Screen::Shop, Key::Skill2),
        .skills = page("Skill", "Menu_Skill", "spell-book:frost", Screen::Skill, Key::Skill3),
        .mercenaries = page("Merc", "Menu_Merc", "three-friends:bronze", Screen::Merc, Key::Skill4),
        .options = page("Setting", "Menu_Setting", "cog:steel", Screen::Option, Key::Skill5),
    };
    menu.inventory.tab.SetOn(true);
    return menu;
}

}  // namespace ember
