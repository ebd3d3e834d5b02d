#include "allies/mercenary.h"
#include "allies/open_merc_window.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "game/text/localization_text.h"
#include "items/boost_manager.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/open_item_window.h"
#include "platform/core/random.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"
#include "services/pay_and_ad_utils.h"
#include "ui/windows/message_box.h"
#include "ui/windows/message_line.h"
#include "ui/windows/shop_goods.h"

namespace ember {
namespace {

// The analytics events of a row, spelt as the publisher's reports know them. Either may be missing.
struct Events {
    const char* click;
    const char* success;
};
constexpr char kUnnamedEvent[] = "MeleeWeapon";

struct GearBox {
    Events events;
    eItemType kind;
    eWeaponType weaponClass = eWeaponType_NONE;
};
constexpr GearBox kGearBoxes[] = {
    {{"MeleeWeapon", "MeleeWeapon_Success"}, eItemType_Weapon, eWeaponType_DoubleHand},
    {{"RemotelyWeapon", "RemotelyWeapon_Success"}, eItemType_Weapon, eWeaponType_Pistol},
    {{"MagicWeapon", "MagicWeapon_Succes"}, eItemType_Weapon, eWeaponType_Wand},
    {{"Helmet", "HelmetWeapon_Success"}, eItemType_Helm},
    {{"Armor", "Armor_Succes"}, eItemType_Armor},
    {{"Pants", "Pants_Success"}, eItemType_Leg},
    {{"Belt", "Belt_Success"}, eItemType_Belt},
    {{"Shoes", "Shoes_Success"}, eItemType_Boots},
    {{"Gloves", "Gloves_Success"}, eItemType_Gauntlet},
    {{"Shoes", "Shoes_Success"}, eItemType_Amulet},
    {{nullptr, kUnnamedEvent}, eItemType_Ring},
};

struct WingOffer {
    Events events;
    int itemId;
    int lockHours = 0;  // Those that cost rubies are unique, and lock the cloud copy.
};
constexpr int kAnyWing = 0;
constexpr WingOffer kWings[] = {
    {{"SatanWings", "SatanWings_Success"}, 17000},
    {{"AngelWings", "AngelWings_Success"}, 17001},
    {{nullptr, kUnnamedEvent}, kAnyWing, 2},
    {{"FireSpritWings", "FireSpritWings_Succes"}, 17006, 24},
    {{"LeschakWings", "LeschakWings_Success"}, 17004, 24},
    {{"ButterflyWings", "ButterflyWings_Success"}, 17002, 24},
    {{"HellFireWings", "HellFireWings_Success"}, 17003, 24},
    {{"TirielWingsWings", "TirielWings_Success"}, 17005, 24},
};

constexpr const char* kCommonMercenaries[] = {"NormalBattleKnight", "NormalArcher",     "NormalDarkWizard",
                                              "NormalSorceress",    "OrdinaryBarbrian", "OrdinaryHunter",
                                              "OrdinaryGunner"};
constexpr const char* kBraveMercenaries[] = {"BraveBattleKnight", "BraveArcher", "BraveDarkWizard", "BraveSorceress",
                                             "BraveBarbarian",    "BraveHunter", "BraveGunner"};
constexpr const char* kStoneShortages[] = {"노멀 제련석이 부족합니다", "래어 제련석이 부족합니다",
                                           "에픽 제련석이 부족합니다"};
constexpr int kGoldPacks[] = {4000, 44000, 440000};

struct BoostOffer {
    const char* event;
    std::vector<BoostType> kinds;
};
const BoostOffer kBoosts[] = {
    {"2xBoostPack", {Boost_Experience, Boost_Gold, Boost_Gem, Boost_ItemRarity}},
    {"2xExp", {Boost_Experience}},
    {"2xDropGold", {Boost_Gold}},
    {"2xDropGem", {Boost_Gem}},
    {"ItemRareity", {Boost_ItemRarity}},
    {nullptr, {Boost_ItemDropProbability}},
};
constexpr float kBoostSeconds = 3599;

// The two text keys of the notice.
struct Refusal {
    const char* title;
    const char* content;
};
using Outcome = std::optional<Refusal>;
constexpr Refusal kNotForSale{"Notice", "Message_BuyFail"};
constexpr Refusal kBagFull{"Message_BuyFail", "Message_InvenFull"};

enum class Currency { Gold, Rubies };

// One purchase. Each kind checks everything before it pays, so a refusal takes nothing.
class Checkout {
public:
    Checkout(UIMessageBox& box, const ShopDBClass& row) : box(box), row(row) {}

    Outcome Run() {
        const int id = row.nID;
        const auto among = [id](int first, int last) { return id >= first && id <= last; };
        if (among(0, 10)) return BuyGearBox(kGearBoxes[id]);
        if (among(11, 18)) return BuyWing(kWings[id - 11]);
        if (among(100, 101)) return BuyPotions(id == 100 ? 10 : 30);
        if (among(102, 103)) return TakeRevivalStones(id == 102 ? 5 : 15);
        if (id == 104)
            return Order("ExpandInventory", Record().nNumInven == 0 ? Outcome() : kNotForSale, 1,
                         &UIMessageBox::BuyRubyivenCall);
        if (id == 105) return BuyPorter();
        if (among(200, 206)) return Hire(id - 200, Currency::Gold);
        if (among(210, 216)) return Hire(id - 210, Currency::Rubies);
        if (among(300, 305)) return ExchangeStones((id - 300) / 2, id % 2 == 0 ? 1 : 10);
        if (among(400, 407)) return BuyCostume(id - 400);
        if (id == 500) return Order("Ruby300", {}, 2, &UIMessageBox::BuyRuby300Call);
        if (id == 501) return Order("Ruby1200", CheckRoster(), 3, &UIMessageBox::BuyRuby1100Call);
        if (id == 502) return Order("Ruby6000", CheckSlot(), 4, &UIMessageBox::BuyRuby6000Call);
        if (among(600, 602)) return BuyGold(kGoldPacks[id - 600]);
        if (among(700, 705)) return BuyBoosts(kBoosts[id - 700]);
        return {};
    }

private:
    Outcome BuyGearBox(const GearBox& offer) {
        const auto rows = GearRows([&](const ItemDBClass& gear) {
            return gear.ItemType == offer.kind &&
                   (offer.kind != eItemType_Weapon || isSameWeaponType(gear.weaponType, offer.weaponClass));
        });
        if (const Outcome refusal = Pay(Currency::Gold, offer.events, rows.empty() ? kNotForSale : CheckSlot()))
            return refusal;
        LockCloudLoad(1);
        const int level = Record().nMaxFloor + Random::Range(10, 17);
        Present(MakeGoods(DrawRow(rows), level, eRarity_Unique), true);
        return {};
    }

    Outcome BuyWing(const WingOffer& offer) {
        const bool unique = offer.lockHours > 0;
        const ItemDBClass* wing = ItemRow(offer.itemId == kAnyWing ? Random::Range(17002, 17006) : offer.itemId);
        if (const Outcome refusal =
                Pay(unique ? Currency::Rubies : Currency::Gold, offer.events, wing ? CheckSlot() : kNotForSale))
            return refusal;
        if (unique) LockCloudLoad(offer.lockHours);
        Present(MakeGoods(wing, Record().nMaxFloor, unique ? eRarity_Unique : eRarity_Normal), !unique);
        return {};
    }

    Outcome BuyPotions(int amount) {
        if (const Outcome refusal =
                Pay(Currency::Gold, {nullptr, kUnnamedEvent}, CheckStack(item_id::kHealingPotion, amount)))
            return refusal;
        GrantStack(item_id::kHealingPotion, amount);
        return {};
    }

    Outcome TakeRevivalStones(int amount) {
        if (const Outcome refusal = CheckStack(item_id::kRevivalStone, amount)) return refusal;
        LogBuy(kUnnamedEvent);
        GrantStack(item_id::kRevivalStone, amount);
        Save();
        return {};
    }

    Outcome BuyPorter() {
        if (const Outcome refusal =
                Pay(Currency::Rubies, "SquirrelPorter", Record().nPorterType == 0 ? Outcome() : kNotForSale))
            return refusal;
        Record().nPorterType = 1;
        Save();
        inventory.UpdatePorterSlot();
        Gamemanager::Instance()->CreatePorter(1, true);
        MessageLine::Instance()->AddMessage(LocalizationText::GetText("BuyComplete"), 1);
        return {};
    }

    Outcome Hire(int kind, Currency currency) {
        const bool brave = currency == Currency::Rubies;
        const ItemDBClass* mercRow = ItemRow(item_id::kFirstMercenary + kind);
        if (const Outcome refusal = Pay(currency, (brave ? kBraveMercenaries : kCommonMercenaries)[kind],
                                        mercRow ? CheckRoster() : kNotForSale))
            return refusal;
        if (!brave) LockCloudLoad(1);
        box.TempItem = MakeGoods(mercRow, 1, brave ? eRarity_Unique : eRarity_Normal);
        Mercenary::Instance()->AddItem(box.TempItem, true);
        box.SaveCloud();
        return {};
    }

    Outcome ExchangeStones(int tier, int amount) {
        const int cost = 10 * amount, product = item_id::kFirstSmeltStone + tier + 1;
        const ItemPtr source = inventory.GetCanStackItem(item_id::kFirstSmeltStone + tier);
        if (!source || source->nStack < cost) return Refusal{"교환 실패", kStoneShortages[tier]};
        if (!ItemRow(product)) return kNotForSale;
        const bool freesASlot = source->nStack == cost;
        if (!freesASlot && !inventory.GetCanStackItem(product) && CheckSlot()) return kBagFull;
        source->nStack -= cost;
        inventory.UpdateStackUIItemSlot(source);
        GrantStack(product, amount);
        return {};
    }

    Outcome BuyCostume(int index) {
        const ItemDBClass* costume = ItemRow(item_id::kFirstCostume + index);
        const Outcome room =
            inventory.GetRemainingNumCostumeSlot() > 0 ? Outcome() : Refusal{"Message_BuyFail", "Message_CostumeFull"};
        if (const Outcome refusal = Pay(Currency::Rubies, "Costume", costume ? room : kNotForSale)) return refusal;
        Present(MakeGoods(costume, 1, eRarity_NONE), true);
        return {};
    }

    Outcome BuyGold(int amount) {
        if (const Outcome refusal = Pay(Currency::Rubies, "Gold" + std::to_string(amount), {})) return refusal;
        GiveCurrency(std::make_shared<Item_Gold>(amount));
        PlayUISound("BuyItem");
        return {};
    }

    Outcome BuyBoosts(const BoostOffer& offer) {
        if (const Outcome refusal =
                offer.event ? Pay(Currency::Rubies, offer.event, {}) : Pay(Currency::Rubies, Events{}, {}))
            return refusal;
        PlayUISound("BuyItem");
        for (const BoostType kind : offer.kinds) BoostManager::Instance()->AddBoost(kind, kBoostSeconds);
        Save();
        return {};
    }

    Outcome Order(const char* click, Outcome obstacle, int product, void (UIMessageBox::*answer)(bool)) {
        LogBuy(click);
        if (obstacle) return obstacle;
        SDKTool::PayAndAdUtils::Instance()->doPayment(product,
                                                      [host = Ref(box), answer](bool paid) { (*host.*answer)(paid); });
        return {};
    }

    // `obstacle` is what, apart from the price, stands in the way.
    Outcome Pay(Currency currency, Events events, Outcome obstacle) {
        const bool gold = currency == Currency::Gold;
        int& balance = gold ? Record().nMoney : Record().nRuby;
        const int price = gold ? row.nGoldPrice : row.nRubyPrice;
        if (events.click) LogBuy(events.click);
        if (obstacle) return obstacle;
        if (balance < price) return Refusal{"Notice", gold ? "Message_NoGold" : "Message_NoRuby"};
        if (events.success) LogBuy(events.success);
        balance -= price;
        Gamemanager::Instance()->UpdateFotuneText();
        return {};
    }

    Outcome Pay(Currency currency, const std::string& event, Outcome obstacle) {
        return Pay(currency, Events{event.c_str(), (event + "_Success").c_str()}, obstacle);
    }

    Outcome CheckSlot() const { return inventory.GetRemainingNumNoramlSlot() > 0 ? Outcome() : kBagFull; }

    static Outcome CheckRoster() {
        return Mercenary::Instance()->GetRemainingNumNoramlSlot() > 0 ? Outcome()
                                                                      : Refusal{"Message_BuyFail", "Message_MercFull"};
    }

    Outcome CheckStack(int itemId, int amount) const {
        if (!ItemRow(itemId)) return kNotForSale;
        const ItemPtr stack = inventory.GetCanStackItem(itemId);
        if (!stack) return CheckSlot();
        return stack->nStack <= stack->nMaxStack - amount ? Outcome() : Refusal{"Message_BuyFail", "Message_OverItem"};
    }

    void GrantStack(int itemId, int amount) {
        const ItemPtr item = MakeGoods(ItemRow(itemId), 1, eRarity_NONE);
        item->nStack = amount;
        inventory.AddItem(item, true);
        inventory.ShowScrollItem(item);
    }

    void Present(const ItemPtr& item, bool andSave) {
        item->bNew = true;
        inventory.AddItem(item, true);
        if (andSave) {
            PlayUISound("BuyItem");
            Save();
        }
        box.openItemWindow->Open(item);
    }

    // Keeps a player from rolling again by restoring the cloud copy.
    static void LockCloudLoad(int hours) {
        Record().loadTime = Time::LocalTicks() + hours * 3600 * Time::kTicksPerSecond;
    }
    static void Save() { MyInfo::Instance().Save_currentCharInfo(); }

    UIMessageBox& box;
    const ShopDBClass& row;
    Inventory& inventory = *Inventory::Instance();
};

}  // namespace

void UIMessageBox::BuyItem() {
    const Outcome refusal = shopItem ? Checkout(*this, *shopItem).Run() : kNotForSale;
    if (!refusal) return Close_ShopBuy();
    ShopBuy_Root->SetActive(false);
    Open_Notice(refusal->title, refusal->content);
}

}  // namespace ember
