/*
 * Carries out the purchase confirmed in the shop panel. `BuyItem` wraps the chosen row in a
 * `Checkout`, whose `Run` picks the method for the kind of offer. That method gathers what stands
 * in the way, lets `Pay` charge the price, and only then makes and hands over the goods. An empty
 * `Outcome` means success and closes the panel; a `Refusal` replaces the panel with a notice.
 * Store products differ: here they are only ordered, and the box credits them when the store
 * answers.
 */
#include "allies/mercenary.h"
#include "allies/open_merc_window.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/character_info.h"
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

// The two text keys of the notice.
struct Refusal {
    const char* title;
    const char* content;
};
using Outcome = std::optional<Refusal>;
// Also the answer when the item row is missing or a one-time upgrade is already owned.
constexpr Refusal kNotForSale{"Notice", "Message_BuyFail"};
constexpr Refusal kBagFull{"Message_BuyFail", "Message_InvenFull"};

// One purchase. Each kind checks everything before it pays, so a refusal takes nothing.
class Checkout {
public:
    // Keeps references only, so the box and the row must outlive it. `BuyItem` uses it for a
    // single call.
    Checkout(UIMessageBox& box, const ShopDBClass& row) : box(box), row(row) {}

    Outcome Run() {
        using enum ShopOffer::Kind;
        switch (offer.kind) {
            case GearBox: return BuyGearBox();
            case Wing: return BuyWing();
            case Potions: return BuyPotions();
            case RevivalStones: return TakeRevivalStones();
            case Store: return Order();
            case Porter: return BuyPorter();
            case Mercenary: return Hire();
            case SmeltStones: return ExchangeStones();
            case Costume: return BuyCostume();
            case Gold: return BuyGold();
            case Boosts: return BuyBoosts();
        }
        // Reached only by a kind that no case names, with nothing charged.
        return kNotForSale;
    }

private:
    Outcome BuyGearBox() {
        // Weapons must also match the offered weapon type; for other gear the item type is enough.
        const auto rows = GearRows([&](const ItemDBClass& gear) {
            return gear.ItemType == offer.gear &&
                   (offer.gear != eItemType_Weapon || isSameWeaponType(gear.weaponType, offer.weapon));
        });
        // An empty pool is refused before paying, because the draw below needs at least one row.
        if (const Outcome refusal = Pay(rows.empty() ? kNotForSale : CheckSlot())) return refusal;
        // Set ahead of `Present`, whose save then writes the lock together with the item.
        LockCloudLoad();
        const int level = Record().nMaxFloor + Random::Range(offer.least, offer.most);
        Present(MakeGoods(DrawRow(rows), level, eRarity_Unique), true);
        return {};
    }

    // Those that lock the cloud copy are unique.
    Outcome BuyWing() {
        const bool unique = offer.lockHours > 0;
        // A fixed item id wins; only an id of 0 leads to a roll between the offer's bounds.
        const ItemDBClass* wing = ItemRow(offer.item ? offer.item : Random::Range(offer.least, offer.most));
        if (const Outcome refusal = Pay(wing ? CheckSlot() : kNotForSale)) return refusal;
        LockCloudLoad();
        Present(MakeGoods(wing, Record().nMaxFloor, unique ? eRarity_Unique : eRarity_Normal), !unique);
        return {};
    }

    Outcome BuyPotions() {
        if (const Outcome refusal = Pay(CheckStack(item_id::kHealingPotion))) return refusal;
        GrantStack(item_id::kHealingPotion, offer.amount);
        return {};
    }

    Outcome TakeRevivalStones() {
        // There is no price here, so `Pay` is skipped. The room check and the success event that
        // it would cover are done by hand.
        if (const Outcome refusal = CheckStack(item_id::kRevivalStone)) return refusal;
        Log(offer.success);
        GrantStack(item_id::kRevivalStone, offer.amount);
        Save();
        return {};
    }

    Outcome BuyPorter() {
        // Only the basic porter can be upgraded, so a second purchase is refused and costs
        // nothing.
        if (const Outcome refusal = Pay(Record().nPorterType == _CharacterInfo::kBasicPorter ? Outcome() : kNotForSale))
            return refusal;
        Record().nPorterType = _CharacterInfo::kUpgradedPorter;
        Save();
        inventory.UpdatePorterSlot();
        Gamemanager::Instance()->CreatePorter(_CharacterInfo::kUpgradedPorter, true);
        MessageLine::Instance()->AddMessage([] { return LocalizationText::GetText("BuyComplete"); }, 1);
        return {};
    }

    Outcome Hire() {
        const ItemDBClass* mercRow = ItemRow(offer.item);
        if (const Outcome refusal = Pay(mercRow ? CheckRoster() : kNotForSale)) return refusal;
        LockCloudLoad();
        // `SaveCloud` reads `TempItem`, so it is set first, and the mercenary joins the roster
        // before that call saves.
        box.TempItem = MakeGoods(mercRow, 1, offer.brave ? eRarity_Unique : eRarity_Normal);
        Mercenary::Instance()->AddItem(box.TempItem, true);
        box.SaveCloud();
        return {};
    }

    // From the stone below the one made.
    Outcome ExchangeStones() {
        // The offer's cost is per stone made: a cost of 3 for 5 stones takes 15.
        const int cost = offer.cost * offer.amount;
        // Relies on the stones having consecutive ids, each one above the stone it is made from.
        const ItemPtr source = inventory.GetCanStackItem(offer.item - 1);
        // The refusal borrows the row's string. That holds because `BuyItem` opens the notice
        // while the row is still there.
        if (!source || source->nStack < cost) return Refusal{"교환 실패", offer.shortage.c_str()};
        if (!ItemRow(offer.item)) return kNotForSale;
        // A source of exactly 15 stones at a cost of 15 is used up, so its slot counts as room for
        // the result.
        const bool freesASlot = source->nStack == cost;
        // A free slot is needed only when the source stays and there is no stack of the new stone
        // to add to.
        if (!freesASlot && !inventory.GetCanStackItem(offer.item) && CheckSlot()) return kBagFull;
        // Taken before the grant, because the check above may have counted on the slot of a
        // used-up source.
        source->nStack -= cost;
        inventory.UpdateStackUIItemSlot(source);
        GrantStack(offer.item, offer.amount);
        return {};
    }

    Outcome BuyCostume() {
        const ItemDBClass* costume = ItemRow(offer.item);
        // Costumes have their own slot count, so a full ordinary bag does not block them.
        const Outcome room =
            inventory.GetRemainingNumCostumeSlot() > 0 ? Outcome() : Refusal{"Message_BuyFail", "Message_CostumeFull"};
        if (const Outcome refusal = Pay(costume ? room : kNotForSale)) return refusal;
        Present(MakeGoods(costume, 1, eRarity_NONE), true);
        return {};
    }

    Outcome BuyGold() {
        // Gold takes no slot, so the price is the only thing that can refuse it.
        if (const Outcome refusal = Pay({})) return refusal;
        GiveCurrency(std::make_shared<Item_Gold>(offer.amount));
        PlayUISound("BuyItem");
        return {};
    }

    Outcome BuyBoosts() {
        if (const Outcome refusal = Pay({})) return refusal;
        PlayUISound("BuyItem");
        // Every boost in the offer runs for the same number of seconds. The save waits until all
        // are added.
        for (const BoostType kind : offer.boosts) BoostManager::Instance()->AddBoost(kind, offer.seconds);
        Save();
        return {};
    }

    // The store answers later; what it sells, and what each product needs room for, is its own.
    Outcome Order() {
        // What can block a product, and which method of the box receives the store's answer.
        struct Product {
            Outcome (Checkout::*obstacle)() const;
            void (UIMessageBox::*answer)(bool);
        };
        // In the order of the product numbers, which start at 1. A new product needs its entry at
        // the matching place.
        static constexpr Product kProducts[] = {
            {&Checkout::CheckFirstBag, &UIMessageBox::BuyRubyivenCall},
            {&Checkout::NoObstacle, &UIMessageBox::BuyRuby300Call},
            {&Checkout::CheckRoster, &UIMessageBox::BuyRuby1100Call},
            {&Checkout::CheckSlot, &UIMessageBox::BuyRuby6000Call},
        };
        // The offer must name a product from 1 to 4: product 3 takes the third entry, which needs
        // room in the roster.
        const Product& product = kProducts[offer.product - 1];
        Log(offer.click);
        if (const Outcome obstacle = (this->*product.obstacle)()) return obstacle;
        // The callback holds the box and the answer method, not this `Checkout`, which is gone by
        // the time a later answer comes. Returning empty here means that the order was placed, not
        // that it was paid.
        SDKTool::PayAndAdUtils::Instance()->doPayment(
            offer.product, [host = Ref(box), answer = product.answer](bool paid) { (*host.*answer)(paid); });
        return {};
    }

    // In gold where the row has a gold price, else in rubies. `obstacle` is what, apart from the price, stands in the
    // way.
    Outcome Pay(Outcome obstacle) {
        // A row with both prices is charged in gold only.
        const bool gold = row.nGoldPrice > 0;
        int& balance = gold ? Record().nMoney : Record().nRuby;
        const int price = gold ? row.nGoldPrice : row.nRubyPrice;
        // The click is logged even if the purchase is then refused; the success event follows only
        // once the price is covered.
        Log(offer.click);
        // Comes before the balance check, so a player with a full bag and too little money is told
        // about the bag.
        if (obstacle) return obstacle;
        // A balance equal to the price is enough and leaves 0.
        if (balance < price) return Refusal{"Notice", gold ? "Message_NoGold" : "Message_NoRuby"};
        Log(offer.success);
        balance -= price;
        Gamemanager::Instance()->UpdateFotuneText();
        return {};
    }

    static void Log(const std::string& event) {
        // An offer with no event name is simply not logged.
        if (!event.empty()) LogBuy(event);
    }

    Outcome NoObstacle() const { return {}; }
    // The first bag can be bought once: any count above 0 refuses it before the store is asked.
    Outcome CheckFirstBag() const { return Record().nNumInven == 0 ? Outcome() : kNotForSale; }
    Outcome CheckSlot() const { return inventory.GetRemainingNumNoramlSlot() > 0 ? Outcome() : kBagFull; }

    Outcome CheckRoster() const {
        return Mercenary::Instance()->GetRemainingNumNoramlSlot() > 0 ? Outcome()
                                                                      : Refusal{"Message_BuyFail", "Message_MercFull"};
    }

    Outcome CheckStack(int itemId) const {
        // `GrantStack` uses the item without a check, so a missing row has to be caught here,
        // before payment.
        if (!ItemRow(itemId)) return kNotForSale;
        const ItemPtr stack = inventory.GetCanStackItem(itemId);
        // With no stack to add to, the goods need a slot of their own.
        if (!stack) return CheckSlot();
        // The whole amount must fit: with a maximum of 99 and 5 bought, a stack of 94 passes and
        // one of 95 is refused.
        return stack->nStack <= stack->nMaxStack - offer.amount ? Outcome()
                                                                : Refusal{"Message_BuyFail", "Message_OverItem"};
    }

    void GrantStack(int itemId, int amount) {
        const ItemPtr item = MakeGoods(ItemRow(itemId), 1, eRarity_NONE);
        // Set before the item is added, so the inventory receives the full amount at once.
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
    void LockCloudLoad() const {
        // Hours become ticks on the local clock: 24 hours are 86400 seconds. An offer without a
        // lock leaves an earlier one in place.
        if (offer.lockHours > 0)
            Record().loadTime = Time::LocalTicks() + offer.lockHours * 3600 * Time::kTicksPerSecond;
    }
    static void Save() { MyInfo::Instance().Save_currentCharInfo(); }

    UIMessageBox& box;
    const ShopDBClass& row;
    // Initialized from `row`, so it has to stay declared after it.
    const ShopOffer& offer = row.gives;
    Inventory& inventory = *Inventory::Instance();
};

}  // namespace

void UIMessageBox::BuyItem() {
    // With no row chosen, the answer is the same refusal as for goods that cannot be sold.
    const Outcome refusal = shopItem ? Checkout(*this, *shopItem).Run() : kNotForSale;
    if (!refusal) return Close_ShopBuy();
    // Only the panel is hidden, because the notice needs the same background.
    ShopBuy_Root->SetActive(false);
    Open_Notice(refusal->title, refusal->content);
}

}  // namespace ember
