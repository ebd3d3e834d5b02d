#include "dev/pilot/provisions.h"

#include <ranges>

#include "allies/merc_slots.h"
#include "allies/mercenary.h"
#include "dev/driver.h"
#include "dev/pilot/hands.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "ui/windows/timed_ad_buttons.h"

namespace ember {
namespace {

constexpr int kPotionsKept = 10;
constexpr int kTenPotions = 100;
constexpr int kFirstHire = 200;  // the common mercenaries, for gold; one of each kind
constexpr int kMercenaryKinds = 7;
constexpr int kGearBoxes = 11;        // the three classes' weapons, then the armour and the jewellery
constexpr float kVideoPatience = 10;  // for a video's button to come out of its wait, and for the video to pay

int Price(int shopId) {
    const ShopDBClass* row = ItemManager::Instance().ShopDB.GetShopDataByID(shopId);
    return row ? row->nGoldPrice : INT32_MAX;
}

bool IsHired(int kind) {
    return std::ranges::any_of(Record().MyMercenaryList,
                               [&](const ItemPtr& merc) { return merc->nItemID == item_id::kFirstMercenary + kind; });
}

int PartySize() {
    return static_cast<int>(std::ranges::count_if(Record().MyMercenaryList, &ItemBase::InDungeonParty));
}

// The dearer kinds fight better. A fallen mercenary waits out its wound.
ItemPtr BestIdle() {
    ItemPtr best;
    for (const ItemPtr& merc : Record().MyMercenaryList)
        if (!merc->InDungeonParty() && !merc->IsFallen() && (!best || merc->nItemID > best->nItemID)) best = merc;
    return best;
}

// On the run's own clock, as the shop's button reckons it.
bool IsDue(int64_t lockEnd) {
    return lockEnd == 0 || lockEnd < Time::LocalTicks();
}

// The worn gear that a box of this offer would replace, the weaker of two rings; none while a place is free.
ItemPtr Rival(const ShopOffer& offer) {
    ItemPtr weakest;
    int places = 0;
    for (const ItemPtr& worn : Record().MyEquipedList) {
        if (worn->ItemType != offer.gear) continue;
        if (offer.gear == eItemType_Weapon && !isSameWeaponType(worn->weaponType, offer.weapon)) continue;
        ++places;
        if (!weakest || worn->nItemLevel < weakest->nItemLevel) weakest = worn;
    }
    return places < (offer.gear == eItemType_Ring ? 2 : 1) ? nullptr : weakest;
}

// A box gives a unique piece some levels above the deepest floor: worth its gold only while it is sure to be worn.
bool WouldBeWorn(const ShopOffer& offer) {
    const ItemPtr rival = Rival(offer);
    return !rival || (rival->nItemLevel < Record().nMaxFloor + offer.least && rival->Rarity <= eRarity_Unique);
}

}  // namespace

int CarriedPotions() {
    int potions = 0;
    for (const ItemPtr& item : Record().MyItemList)
        if (item->ItemType == eItemType_HealingPosion) potions += item->nStack;
    return potions;
}

int Provisions::Spendable() {
    return Record().nMoney - Gamemanager::Instance()->numDropFortune();
}

bool Provisions::TakeFreeOffers() {
    OpenPage("Shop");
    // The gift beside the shelves goes for good once taken, until the game starts again.
    if (const Ref<ui::Control> gift = Hands::ControlAt("Side/Shop_FreeGold")) {
        const int before = Record().nMoney;
        Watch(gift, [&] { return Record().nMoney > before; });
    }
    const auto manager = Gamemanager::Instance();
    struct TimedBox {
        const char* shelf;
        Ref<TimedAdButton> button;
        int64_t _CharacterInfo::*lockEnd;
        bool givesGear;
    };
    const TimedBox boxes[] = {{"Shop_Equipment", manager->UI_randBox, &_CharacterInfo::randomBoxTime, true},
                              {"Shop_GBRUBY", manager->UI_goldBox, &_CharacterInfo::goldBoxTime, false},
                              {"Shop_GBRUBY", manager->UI_rubyBox, &_CharacterInfo::rubyBoxTime, false}};
    bool gear = false;
    for (const TimedBox& box : boxes) {
        if (!IsDue(Record().*box.lockEnd)) continue;
        if (box.givesGear && Inventory::Instance()->GetRemainingNumNoramlSlot() == 0) continue;
        hands.MustTap(Hands::ControlAt(std::string("Shelves/") + box.shelf));
        const bool paid = Watch(box.button->button, [&] { return !IsDue(Record().*box.lockEnd); });
        CloseDisplays();
        gear = gear || (paid && box.givesGear);
    }
    return gear;
}

bool Provisions::Watch(const Ref<ui::Control>& button, const std::function<bool()>& paid) {
    // For a few seconds after a video begins, every other video's button is greyed.
    const auto ready = [&] {
        hands.driver.ScrollTo(button->GetEntity());
        return hands.driver.CanTap(button->GetEntity());
    };
    if (!hands.driver.WaitUntil(ready, kVideoPatience)) return false;
    hands.MustTap(button);
    return hands.driver.WaitUntil(paid, kVideoPatience);
}

// What was won shows in a window of its own.
void Provisions::CloseDisplays() {
    hands.driver.Wait(0.3f);
    for (int tries = 0; tries < 5 && hands.Tap(Hands::ControlFor(Key::Confirm)); ++tries) hands.driver.Wait(0.3f);
}

bool Provisions::BuyGearBoxes() {
    OpenPage("Shop");  // which sets the boxes' prices by the deepest floor
    const int reserve = 2 * Price(kTenPotions) + Mercenary::kCurePrice * Record().nNumCanMerc;
    bool bought = false;
    for (int id = 0; id < kGearBoxes; ++id) {
        const ShopDBClass* row = ItemManager::Instance().ShopDB.GetShopDataByID(id);
        if (!row || row->gives.kind != ShopOffer::Kind::GearBox || !WouldBeWorn(row->gives)) continue;
        if (row->gives.gear == eItemType_Weapon && !isSameWeaponType(row->gives.weapon, heroClass)) continue;
        if (Spendable() - reserve < row->nGoldPrice || Inventory::Instance()->GetRemainingNumNoramlSlot() == 0)
            continue;
        const int before = Record().nMoney;
        hands.MustTap(Hands::ControlAt("Shelves/Shop_Equipment"));
        hands.MustTap(Hands::ControlAt("Offer" + std::to_string(id) + "/BuyButton"));
        hands.MustTap(Hands::ControlFor(Key::Confirm));
        CloseDisplays();
        bought = bought || Record().nMoney < before;
    }
    return bought;
}

bool Provisions::WantsPotions() {
    return CarriedPotions() < kPotionsKept && Spendable() >= Price(kTenPotions);
}

void Provisions::BuyPotions() {
    if (!WantsPotions()) return;
    OpenPage("Shop");
    hands.MustTap(Hands::ControlAt("Shelves/Shop_Consumables"));
    hands.MustTap(Hands::ControlAt("Offer" + std::to_string(kTenPotions) + "/BuyButton"));
    hands.MustTap(Hands::ControlFor(Key::Confirm));
    hands.driver.Wait(0.3f);
}

void Provisions::KeepParty() {
    const Ref<Mercenary> roster = Mercenary::Instance();
    const auto places = roster->EnableMercList->Children();
    for (const ItemPtr& merc : Record().MyMercenaryList) {
        if (!merc->InDungeonParty() || !merc->IsFallen() || Spendable() < Mercenary::kCurePrice) continue;
        OpenPage("Merc");
        for (const Ref<Entity>& place : places) {
            const auto cure = place->Find("NeedCure");
            if (!cure || !cure->IsActive()) continue;
            hands.MustTap(cure->GetInChildren<ui::Button>());
            break;
        }
    }
    if (PartySize() >= Record().nNumCanMerc) return;
    if (!BestIdle()) Hire();
    FillParty();
}

// The dearest kind that the purse allows and the roster lacks.
void Provisions::Hire() {
    for (int kind = kMercenaryKinds - 1; kind >= 0; --kind) {
        if (IsHired(kind) || Spendable() < Price(kFirstHire + kind)) continue;
        OpenPage("Shop");
        hands.MustTap(Hands::ControlAt("Shelves/Shop_Mercenary"));
        const Ref<Entity> offer = FindEntity("Offers/Shop_Mercenary")->Child(0).Children().at(kind);
        hands.MustTap(offer->FindDescendant("BuyButton")->Get<ui::Control>());
        hands.MustTap(Hands::ControlFor(Key::Confirm));
        hands.driver.Wait(0.5f);
        // The hire is presented in a window of its own.
        while (!IsHired(kind) || Hands::ControlFor(Key::Confirm)) {
            if (!hands.Tap(Hands::ControlFor(Key::Confirm))) break;
            hands.driver.Wait(0.3f);
        }
        return;
    }
}

void Provisions::FillParty() {
    const ItemPtr idle = BestIdle();
    if (!idle) return;
    OpenPage("Merc");
    for (const auto& slot : Mercenary::Instance()->ItemGrid->GetAllInChildren<UIMercSlot>()) {
        if (slot->GetItemInfo() != idle) continue;
        hands.MustTap(slot->GetEntity().Get<ui::Control>());
        hands.MustTap(FindEntity("MercDetails")->FindDescendant("Party")->Get<ui::Control>());
        hands.driver.Wait(0.3f);
        return;
    }
}

void Provisions::OpenPage(const char* name) {
    hands.MustTap(Hands::ControlAt(std::string("Window/Header/Menu/") + name));
}

}  // namespace ember
