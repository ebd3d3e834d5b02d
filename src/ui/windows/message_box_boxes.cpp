/*
 * Grants the prizes of the video boxes. A video's answer arrives at one of the `Call` methods,
 * which ignores a failure and otherwise logs it and passes on to the matching `Buy` method. That
 * method locks its box before it gives anything. The equipment box then draws from one of two
 * prize pools, depending on the floor being played.
 */
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "items/item_manager.h"
#include "items/open_item_window.h"
#include "platform/core/random.h"
#include "services/owed_items.h"
#include "ui/windows/message_box.h"
#include "ui/windows/shop_goods.h"
#include "ui/windows/timed_ad_buttons.h"

// The three boxes that a video pays for. Each grant runs within one call, so nothing needs blocking meanwhile.
namespace ember {
namespace {

// A stored floor, twice the level number: 28 is level 14.
constexpr int kFirstSetFloor = 28;
constexpr int kBoxRubies = 20;
constexpr int kBoxGold = 4000;

// The equipment box holds all gear but shields.
bool InEquipmentBox(const ItemDBClass& row) {
    return IsGear(row.ItemType) && row.ItemType != eItemType_Shield;
}

void PresentPrize(UIMessageBox& box, const ItemPtr& item) {
    // Without an item there is nothing to deliver, so neither the sound nor the window follows.
    if (!item) return;
    item->bNew = true;
    DeliverOrKeep(item);
    PlayUISound("BuyItem");
    box.openItemWindow->Open(item);
}

}  // namespace

void UIMessageBox::EquipShopAdCall(bool result) {
    if (!result) return;
    LogClick("AdEquipBox");
    BuyRandomBox();
}

void UIMessageBox::RedDaimondAdCall(bool result) {
    if (!result) return;
    LogClick("AdRubyBox");
    BuyRuby();
}

void UIMessageBox::FreeGoldAd_ButtonCall(bool result) {
    if (!result) return;
    LogClick("AdFreeGold");
    BuyGold();
}

void UIMessageBox::BuyRandomBox() {
    Gamemanager::Instance()->UI_randBox->Lock();
    RandomBoxGivesSets() ? _BuyRandomBox() : _BuyRandomBox2();
    // Saved after the grant, so that the prize is part of what is written.
    MyInfo::Instance().Save_currentCharInfo();
}

bool UIMessageBox::RandomBoxGivesSets() {
    // Goes by the floor being played and not the deepest, so returning to an early level brings
    // the plain gear back.
    return Record().nCurrentFloor >= kFirstSetFloor;
}

void UIMessageBox::BuyRuby() {
    Gamemanager::Instance()->UI_rubyBox->Lock();
    _BoxRuby();
}

void UIMessageBox::BuyGold() {
    Gamemanager::Instance()->UI_goldBox->Lock();
    _BoxGold();
}

void UIMessageBox::_BuyRandomBox2() {
    const eRarity rarity = Random::Range(0, 5) == 0 ? eRarity_Epic : eRarity_Unique;
    // Ahead of the player's progress in every case: with a deepest floor of 20 the level is at
    // least 24.
    const int level = Record().nMaxFloor + 3 + Random::Range(1, 4);
    PresentPrize(*this, MakeGoods(DrawRow(GearRows(InEquipmentBox)), level, rarity));
}

void UIMessageBox::_BuyRandomBox() {
    const ItemDataBase& table = ItemManager::Instance().ItemDB;
    // The rolls are nested: a set weapon is rolled for only once the scroll roll has missed, so
    // its odds apply to what remains. Set armor is what is left after both.
    if (Random::Range(0, 3) == 0) {
        const int scroll = Random::Range(0, 3) == 0 ? item_id::kWeaponScroll : item_id::kArmorScroll;
        PresentPrize(*this, MakeGoods(ItemRow(scroll), 1, eRarity_Unique));
    } else if (Random::Range(0, 4) == 0) {
        // Set pieces take their level from the record's own set levels, one for weapons and one
        // for armor, and not from the floor.
        PresentPrize(*this, MakeGoods(DrawRow(table.set_weapon), Record().nSetWeaponLevel, eRarity_Set));
    } else {
        PresentPrize(*this, MakeGoods(DrawRow(table.set_Armor), Record().nSetArmorLevel, eRarity_Set));
    }
}

void UIMessageBox::_BoxRuby() {
    GiveCurrency(std::make_shared<Item_Gem>(kBoxRubies, true));
}

void UIMessageBox::_BoxGold() {
    GiveCurrency(std::make_shared<Item_Gold>(kBoxGold));
    PlayUISound("BuyItem");
}

}  // namespace ember
