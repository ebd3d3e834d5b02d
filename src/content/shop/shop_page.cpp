/*
 * Builds the shop page of the menu and the dialog that confirms a purchase. AddShopPage looks up
 * the objects that the shop works with, lays out the side panel and makes a Shelf for each group
 * of offers, which the Stock functions fill by row id. A Shelf turns a row of the shop table into
 * a card whose button opens the message box with that id. Price labels, cards and timers that
 * change later are handed to the inventory, its window and the manager as they are made. Those
 * objects must therefore exist before the page is built.
 */
#include <fmt/format.h>

#include "allies/mercenary_shop.h"
#include "content/game_scene/game_scene.h"
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "content/shop/shop_content.h"
#include "game/gamemanager.h"
#include "game/text/number_text.h"
#include "items/boost_manager.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/ui_costume_sex.h"
#include "items/ui_inventory.h"
#include "platform/core/json.h"
#include "services/gpgs_util.h"
#include "ui/windows/message_box.h"
#include "ui/windows/timed_ad_buttons.h"

namespace ember {
namespace {

using namespace kit;

const Vec2 kEntrySize{304, 180};
constexpr float kBuyHeight = 48;

// What a Stock function may need of a finished card. `price` stays empty for mercenary and video
// offers, which do not hand a price label back.
struct Entry {
    Entity& card;
    ui::Button& button;
    Ref<ui::Text> price;
};

// A line under an offer's description.
ui::Text& Remark(const Entry& entry, const std::string& key) {
    // The path is made of the names that AddEntry gives, so renaming "Goods" or "Words" there
    // breaks this lookup and the one in VideoOffer.
    return Label(*entry.card.Find("Goods/Words"), key).Font(kSmallFont).Tint(kAccent).Align(Anchor::Left);
}

// One page of offers.
class Shelf {
public:
    // Members are initialised in the order they are declared, not the order written here, so
    // `page` must stay declared above `tab`, which is told to show it.
    Shelf(Entity& tabs, Entity& pages, UIMessageBox& box, const char* key, Sprite icon)
        : page(ScrollGrid(pages, key, kEntrySize)), tab(Tab(tabs, key, std::move(icon)).Shows(page)), box(box) {}

    Entry Offer(int id) const {
        const ShopDBClass& row = RowOf(id);
        Entry entry = AddEntry(id, row.strName, row.strShopContent, row.Icon);
        entry.price = AddPrice(entry.button, row);
        return entry;
    }

    // Both ends are included: Offer(11, 18) makes eight cards. Their price labels are not kept, so
    // this suits offers whose price nobody updates.
    void Offer(int first, int last) const {
        for (int id = first; id <= last; ++id) Offer(id);
    }

    // For what can be had only once. The inventory shows the cover, which also keeps fingers off the button.
    Entry SingleOffer(int id) const {
        const Entry entry = Offer(id);
        Remark(entry, "Shop_limited");
        auto& cover = Picture(entry.card, "SoldOut", "well")
                          .Across(Anchor::Bottom, 10, 10)
                          .Height(kBuyHeight + 4)
                          .Blocking()
                          .Hidden();
        Label(cover, "Shop_SoldOut").Tint(kMuted).Align(Anchor::Center).Fill();
        return entry;
    }

    // The card is renamed from the last digit of the id, so 203 and 213 both become
    // kFirstMercenary + 3. The price gets a row of its own inside the button, which lets its icon
    // and number be hidden together when the "SoldOut" label takes their place.
    void MercenaryOffer(int id) const {
        const ShopDBClass& row = RowOf(id);
        const Entry entry = AddEntry(id, row.strName, row.strShopContent, row.Icon);
        entry.card.SetName(std::to_string(item_id::kFirstMercenary + id % 10));
        AddPrice(Row(entry.button, "Price"), row);
        Label(entry.button, "Shop_Hired").Named("SoldOut").Hidden();
    }

    // Reads no row of the shop table: the texts come from the caller, and `id` serves to name the
    // card and to tell the message box what was pressed. Timer can be any component that has
    // `button` and `textRemainTime`. It is returned so that the caller can store it and set what
    // is particular to it.
    template <class Timer>
    Timer& VideoOffer(int id, const std::string& name, const std::string& description, Sprite icon) const {
        const Entry entry = AddEntry(id, name, description, std::move(icon), Style::Positive);
        WithVideoWait(entry.button);
        auto& play = Icon(entry.button, "play-button:white", 22).Named("Play");
        auto& label = Label(entry.button, "Shop_Item_ViewAd").Named("Offer").Face(Typeface::Bold).OneLine();
        SaysVideoUntilAdsBoughtOff(entry.button.GetEntity(), &play, &label, "Shop_Item_ViewAd");
        auto& timer = entry.card.Add<Timer>();
        timer.button = entry.button;
        timer.textRemainTime =
            Value(*entry.card.Find("Goods/Words"), "RemainTime").Font(kSmallFont).Tint(kAccent).Align(Anchor::Left);
        return timer;
    }

    ui::ScrollView& page;
    ui::Toggle& tab;

private:
    // Loads the tables before the lookup, so the page does not depend on someone else having done
    // so. An id without a row throws while the page is being built, and the message names the id,
    // rather than leaving a null to be followed.
    static const ShopDBClass& RowOf(int id) {
        ItemManager::Instance().LoadDB();
        const ShopDBClass* row = ItemManager::Instance().ShopDB.GetShopDataByID(id);
        if (!row) throw DataError(fmt::format("assets/tables/ShopDB.json: no row {}", id));
        return *row;
    }

    // Gold comes first: a row with 1500 gold and 20 rubies shows the gold icon and 1500, and its
    // rubies are ignored. A row with neither gets no icon, and its text is looked up under the
    // row's name with "_Price" added, as for offers priced outside the game's own currencies.
    static ui::Text& AddPrice(Entity& parent, const ShopDBClass& row) {
        const bool forGold = row.nGoldPrice > 0, forRubies = !forGold && row.nRubyPrice > 0;
        if (forGold || forRubies) Icon(parent, forGold ? "gold" : "ruby", 26).Named("CoinIcon");
        auto& price = Value(parent, "PriceValue", ThousandCommaText(forGold ? row.nGoldPrice : row.nRubyPrice))
                          .Face(Typeface::Bold)
                          .OneLine();
        return forGold || forRubies ? price : Localized(price, row.strName + "_Price");
    }

    // The common card: icon and words above, the buy button below. The names given here are looked
    // up by path elsewhere, so they are part of the contract. The button's own label is hidden
    // because each caller puts its own content inside the button, a price or a video mark.
    Entry AddEntry(int id, const std::string& name, const std::string& description, Sprite icon,
                   Style style = Style::Normal) const {
        auto& card = Card(page.Content(), "Offer" + std::to_string(id)).Padding(12).Spacing(6);
        auto& goods = Row(card, "Goods").Spacing(12).Align(Anchor::TopLeft).Grow();
        Icon(Picture(goods, "Frame", "slot", Vec2(kSlotSize)), std::move(icon), 56).At(Anchor::Center);
        auto& words = Column(goods, "Words").Spacing(0).Align(Anchor::TopLeft).Grow();
        Label(words, name).Font(18).Face(Typeface::Bold).Tint(kGold).Align(Anchor::Left);
        Caption(words, description).Align(Anchor::TopLeft);
        auto& button =
            Button(card, "", style).Named("BuyButton").Height(kBuyHeight).OnClick(box, &UIMessageBox::Open_ShopBuy, id);
        button.Label().Hidden();
        return {card, button};
    }

    UIMessageBox& box;
};

// Signed in, the sign-in button has nothing left to do, and is greyed as the options page greys its own.
class SignInWhileSignedOut : public Component {
public:
    explicit SignInWhileSignedOut(ui::Button& button) : button(button) {}

    void OnUpdate() override {
        // Without a games service the button stays usable; it greys only once the service exists
        // and reports a sign-in.
        const Ref<GPGSUtil> games = GPGSUtil::Instance();
        button->interactable = !games || !games->IsAuthenticated;
    }

private:
    Ref<ui::Button> button;
};

// Makes the dialog hidden and gives its parts to the message box, which owns what they show. The
// texts and the gold icon are placeholders until then. Both currency icons are made, as separate
// entities, so that the box can show the one that applies.
void AddConfirmation(UIMessageBox& box) {
    auto& dialog = Dialog(box.GetEntity(), "ShopBuy", 600).Hidden();
    box.ShopBuy_Root = dialog.GetEntity();
    Heading(dialog, "Shop_Message_BuyTitle");
    auto& well = Well(dialog, "Goods").Padding(16);
    auto& goods = Row(well, "Row").Spacing(16);
    box.ShopBuy_Icon = Icon(Picture(goods, "Frame", "slot", Vec2(104)), "gold", 80).At(Anchor::Center);
    auto& words = Column(goods, "Words").Spacing(4).Grow();
    box.ShopBuy_ItemName = Value(words, "Name").Font(24).Face(Typeface::Bold).Tint(kGold).Align(Anchor::Left);
    box.ShopBuy_ItemContent = Value(words, "Content").Align(Anchor::Left);
    auto& price = Row(dialog, "Price").Spacing(10);
    Label(price, "Shop_Message_Price").Tint(kMuted);
    box.Image_Gold = Icon(price, "gold", 30).GetEntity();
    box.Image_Ruby = Icon(price, "ruby", 30).GetEntity();
    box.ShopBuy_ItemPrice = Value(price, "Text").Font(24).Face(Typeface::Bold);
    auto& buttons = ButtonRow(dialog);
    ShowKey(Button(buttons, "Common_Cancel").OnClick(box, &UIMessageBox::Close_ShopBuy), Key::Back);
    ShowKey(Button(buttons, "Shop_Message_Buy", Style::Primary).OnClick(box, &UIMessageBox::BuyItem), Key::Confirm);
}

void StockEquipment(const Shelf& shelf, Gamemanager& manager, UI_Inventory& prices) {
    manager.UI_randBox = shelf.VideoOffer<UI_RandomBox>(UIMessageBox::kEquipmentBox, "Shop_Item_EquipBox",
                                                        "Shop_Item_Con_EquipBox", "open-treasure-chest:fire");
    // The caption's entity goes by its text key, so this path must change along with the
    // description key passed above.
    manager.UI_randBox->textContent =
        manager.UI_randBox->GetEntity().Find("Goods/Words/Shop_Item_Con_EquipBox")->Get<ui::Text>();
    int id = 0;
    // The order of this list decides the ids: text_Melee gets row 0, text_Gunner row 1, and so on
    // to text_Ring at row 10. Inserting or moving a label shifts the prices of those after it.
    for (Ref<ui::Text>* label : {&prices.text_Melee, &prices.text_Gunner, &prices.text_Magician, &prices.text_Helm,
                                 &prices.text_Armor, &prices.text_Pant, &prices.text_Belt, &prices.text_Boots,
                                 &prices.text_Glove, &prices.text_Amul, &prices.text_Ring})
        *label = shelf.Offer(id++).price;
    shelf.Offer(11, 18);
}

void StockSupplies(const Shelf& shelf, Inventory& inventory, UI_Inventory& prices) {
    prices.text_10HP = shelf.Offer(100).price;
    prices.text_30HP = shelf.Offer(101).price;
    shelf.Offer(700, 705);
    // The inventory gets the card as well as the price, since the sold-out cover lies on the card.
    const Entry expansion = shelf.SingleOffer(104);
    inventory.ShopInventoryPlusItem = expansion.card;
    inventory.Shop_InvenPlus = expansion.price;
    inventory.ShopSquirrelItem = shelf.SingleOffer(105).card;
    shelf.Offer(300, 305);
}

void StockMercenaries(const Shelf& shelf) {
    // Two runs of seven, 200 to 206 and 210 to 216. The gap keeps the last digit equal to the
    // kind, which MercenaryOffer relies on when it names the cards.
    for (int kind = 0; kind < 7; ++kind) shelf.MercenaryOffer(200 + kind);
    for (int kind = 0; kind < 7; ++kind) shelf.MercenaryOffer(210 + kind);
    shelf.page.GetEntity().Add<MercenaryShop>().ItemRoot = shelf.page.Content();
}

void StockCostumes(const Shelf& shelf) {
    constexpr int kWoman = 0, kMan = 1;
    for (int index = 0; index < 8; ++index) {
        const Entry entry = shelf.Offer(400 + index);
        if (index >= 5) continue;  // The last three suit either.
        auto& mark = entry.card.Add<UICostumeSex>();
        // Costumes 400 to 402 are marked for a woman, 403 and 404 for a man. The remark that goes
        // with the mark is handed over as DisableImage.
        mark.nSex = index < 3 ? kWoman : kMan;
        mark.DisableImage = Remark(entry, mark.nSex == kWoman ? "Shop_BecomesWoman" : "Shop_BecomesMan").GetEntity();
    }
}

void StockCurrency(const Shelf& shelf, Gamemanager& manager, Inventory& inventory) {
    // The price labels of 500 to 502 are kept by the inventory; those of 600 to 602 are not.
    const Entry endOfAds = shelf.Offer(500);
    Remark(endOfAds, "Shop_Item_SuperValue");
    inventory.Shop_Ruby300 = endOfAds.price;
    inventory.Shop_Ruby1100 = shelf.Offer(501).price;
    inventory.Shop_Ruby6000 = shelf.Offer(502).price;
    shelf.Offer(600, 602);
    manager.UI_rubyBox =
        shelf.VideoOffer<UI_RubybyAds>(UIMessageBox::kRubyBox, "Shop_Item_RubyBox", "Shop_Item_Con_RubyBox", "ruby");
    manager.UI_goldBox =
        shelf.VideoOffer<UI_GoldbyAds>(UIMessageBox::kGoldBox, "Shop_Item_GoldBox", "Shop_Item_Con_GoldBox", "gold");
}

}  // namespace

// Follows its pointers without checking them, so the message box, the inventory, the inventory
// page with its UI_Inventory and the BoostManager have to be in the scene already.
void AddShopPage(GameScene& scene) {
    Gamemanager& manager = scene.manager;
    UIMessageBox& box = *manager.MessageBox;
    Inventory& inventory = *scene.root.GetInChildren<Inventory>(true);
    UI_Inventory& prices = *scene.menu.inventory.body.Get<UI_Inventory>();
    AddConfirmation(box);

    Entity& body = scene.menu.shop.body;
    body.Add<ShopPrices>().window = prices;
    auto& panels = Row(body, "Panels").Spacing(12).Fill();
    // Narrow margins at the sides leave the shelves room for "Снаряжение" at full size, and the offers three columns.
    auto& side = Panel(panels, "Side", {212, 0}).Padding({6, 16});
    auto& tabs = Column(side, "Shelves").Spacing(6);
    Spacer(side);
    auto& gift = WithVideoWait(Button(side, "Shop_FreeGold", Style::Positive));
    // `manager` and `gift` are references, so the captures refer to the scene's own objects rather
    // than to locals of this function, and stay good after it returns.
    gift.OnClick([&manager, &gift] { manager.FreeGoldAd_Button(gift); });
    auto& signIn = Button(side, "Option_Game_Connect").Height(kBuyHeight).OnClick(box, &UIMessageBox::SignInAndIAPInit);
    signIn.GetEntity().Add<SignInWhileSignedOut>(signIn);
    auto& pages = Panel(panels, "Offers").Padding(16).Grow();

    // Shelves add their tabs as they are made, so the order of these lines is the order of the
    // tabs. These two are named because their tabs are needed below; the rest can be temporaries,
    // as a card's click is bound to the message box and not to the Shelf.
    const Shelf equipment(tabs, pages, box, "Shop_Equipment", "crossed-swords:steel");
    const Shelf supplies(tabs, pages, box, "Shop_Consumables", "health-potion:blood");
    StockEquipment(equipment, manager, prices);
    StockSupplies(supplies, inventory, prices);
    StockMercenaries({tabs, pages, box, "Shop_Mercenary", "three-friends:bronze"});
    StockCostumes({tabs, pages, box, "Shop_Costume", "domino-mask:shadow"});
    StockCurrency({tabs, pages, box, "Shop_GBRUBY", "ruby"}, manager, inventory);
    equipment.tab.SetOn(true);
    scene.root.GetInChildren<BoostManager>(true)->Shop_Cosume = supplies.tab;
    // The keys start on the open shelf's tab, and come back to it from the offers, past the buttons below the tabs;
    // Esc on an offer takes them back there too.
    KeyChoice(body).AddTabs(side.GetEntity()).AddPage(pages.GetEntity(), tabs.GetEntity());
}

}  // namespace ember
