/*
 * Builds the boosts' displays in two places, a row of badges on the play screen and a band of
 * tiles with two offer buttons on the loading screen. One table drives both rows, and each boost's
 * badge and tile are stored in the same Display of the BoostManager. The widgets are only created
 * and handed over here; badges, selection marks and offers start hidden.
 */
#include "content/game_scene/game_scene.h"
#include "content/items/items_content.h"
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "game/gamemanager.h"
#include "items/boost_manager.h"

namespace ember {
namespace {

using namespace kit;

struct BoostLook {
    BoostType type;
    const char* icon;
    // Names the badge and the tile objects and is also the key of the tile's label, so changing it
    // affects all three.
    const char* tileKey;
};

// The order here is the order of both rows. A boost type without an entry gets neither badge nor
// tile from this code.
constexpr BoostLook kLooks[] = {
    {Boost_Experience, "upgrade:emerald", "IncExp"},
    {Boost_Gold, "two-coins:gold", "IncGold"},
    {Boost_Gem, "cut-diamond:sapphire", "IncGem"},
    {Boost_ItemRarity, "open-treasure-chest:fire", "Ratity"},
    {Boost_ItemDropProbability, "magnet:ruby", "Shop_Item_2xRadius"},
};

// Sets the MainUI half of the Display; AddTile sets the other half.
void AddHudIcon(Entity& row, const BoostLook& look, BoostManager::Display& display) {
    auto& cell = Picture(row, look.tileKey, "slot", Vec2(46)).Hidden();
    cell.GetRect().keptClear = true;  // loot plates and numbers pass under a shown badge and its clock
    cell.GetRect().keptAsPicture = true;
    Icon(cell, look.icon, 32).At(Anchor::Top, {0, -3});
    display.MainUI_Image = cell.GetEntity();
    display.MainUI_Text = HudValue(cell, "Time").Font(15).OneLine().At(Anchor::Bottom, {0, -3});
}

void AddTile(Entity& row, const BoostLook& look, BoostManager::Display& display) {
    auto& tile = Row(row, look.tileKey).Size({224, 64}).Padding({10, 6});
    Background(tile, "card");
    // Covers the whole tile and is made before the icon and the lines, so it precedes them among
    // the tile's children.
    display.SelectImage = Picture(tile, "SelectImage", "card-selected").Fill().Hidden().GetEntity();
    Icon(tile, look.icon, 40);
    auto& lines = Column(tile, "Lines").Spacing(0).Grow();
    Label(lines, look.tileKey).Font(17).Face(Typeface::Bold).Align(Anchor::Left).OneLine();
    display.RemainTimeText = Value(lines, "RemainTimeText").Font(kSmallFont).Tint(kMuted).Align(Anchor::Left).OneLine();
}

}  // namespace

void AddBoosts(GameScene& scene) {
    auto& boosts = scene.root.AddChild("BoostManager").Add<BoostManager>();
    boosts.Head_Shop = scene.menu.shop.tab;
    // Overshoots before settling: the scale grows from 0 to 1.15 at 0.55 of the curve, then falls
    // back to 1.
    boosts.RandomBoosterScaleCurve = Curve({{0, 0}, {0.55f, 1.15f}, {1, 1}}, Curve::Shape::Smooth);

    auto& icons = Row(scene.hud, "Boosts").Spacing(6).At(Anchor::TopLeft, {16, -132});
    auto& band =
        Column(scene.loadingScreen, "Boosts").Align(Anchor::Top).At(Anchor::Bottom, {0, 156}).Size({1160, 164});
    Caption(band, "MyBoost").Align(Anchor::Center);
    auto& tiles = Row(band, "Tiles");
    for (const BoostLook& look : kLooks) {
        // DisplayOf is asked twice for the same type, so both calls write into one Display, each
        // to its own fields.
        AddHudIcon(icons, look, boosts.DisplayOf(look.type));
        AddTile(tiles, look, boosts.DisplayOf(look.type));
    }
    auto& offers = Row(band, "Offers").Spacing(16);
    // The handler sits on the Gamemanager, while the BoostManager keeps the button's object, as
    // with the free offer below.
    auto& buy = Button(offers, "BuyBoostPack").Size({260, 48}).Hidden();
    ShowKey(buy.OnClick(scene.manager, &Gamemanager::ClickBuyBoostPack), Key::Buy);
    boosts.BuyBoosterBtn = buy.GetEntity();
    // R, as the revival that a video pays for.
    auto& free = WithVideoWait(Button(offers, "RandomFreeBoost", Style::Positive).Size({300, 48}).Hidden());
    ShowKey(free.OnClick(scene.manager, &Gamemanager::ShowBoostAD), Key::Video);
    boosts.RandomBooster = free.GetEntity();
}

}  // namespace ember
