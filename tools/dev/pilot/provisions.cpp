#include "dev/pilot/provisions.h"

#include <ranges>

#include "allies/merc_slots.h"
#include "allies/mercenary.h"
#include "dev/driver.h"
#include "dev/pilot/hands.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "items/item_manager.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"

namespace ember {
namespace {

constexpr int kPotionsKept = 10;
constexpr int kTenPotions = 100;
constexpr int kFirstHire = 200;  // the common mercenaries, for gold; one of each kind
constexpr int kMercenaryKinds = 7;

int Price(int shopId) {
    const ShopDBClass* row = ItemManager::Instance().ShopDB.GetShopDataByID(shopId);
    return row ? row->nGoldPrice : INT32_MAX;
}

bool IsHired(int kind) {
    return std::ranges::any_of(Record().MyMercenaryList,
                               [&](const ItemPtr& merc) { return merc->nItemID == item_id::kFirstMercenary + kind; });
}

int PartySize() {
    return static_cast<int>(std::ranges::count_if(Record().MyMercenaryList, &ItemBase::bEquip));
}

// The dearer kinds fight better. A fallen mercenary waits out its wound.
ItemPtr BestIdle() {
    ItemPtr best;
    for (const ItemPtr& merc : Record().MyMercenaryList)
        if (!merc->bEquip && !merc->bTwoHand && (!best || merc->nItemID > best->nItemID)) best = merc;
    return best;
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

void Provisions::BuyPotions() {
    if (CarriedPotions() >= kPotionsKept || Spendable() < Price(kTenPotions)) return;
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
        if (!merc->bEquip || !merc->bTwoHand || Spendable() < Mercenary::kCurePrice) continue;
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
