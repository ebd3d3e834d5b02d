/*
 * Sells, protects and moves the items of the bag and the porter's bag. Selling and protecting act
 * on the selections that the tooltips set; the moves take their item as an argument. A move adds
 * to the new place first and removes from the old one only on success, so a full bag loses
 * nothing.
 */
#include <algorithm>

#include "allies/porter_bag.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "items/item_tooltip.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

void ToggleProtection(ItemBase& item, uItemTooltip& tooltip) {
    item.bProtect = !item.bProtect;
    MyInfo::Instance().Save_currentCharInfo();
    tooltip.UpdateProtectBT();
    tooltip.UpdateProtectImage();
}

void Notify(const std::string& key) {
    Gamemanager::Instance()->MessageBox->Open_Notice("Notice", key);
}

}  // namespace

bool Inventory::CanPartWith(const ItemPtr& item) const {
    // An item without a bag slot, such as one in the porter's bag, fails here.
    return GetItemSlot(item) && !item->bEquip && !item->bProtect && ItemManager::isDisassembleItem(*item);
}

void Inventory::SelectedSellItem() {
    const ItemPtr item = m_SelectedInvenItem;
    if (!CanPartWith(item)) return;
    DeleteItem(item);
    // The local pointer keeps the item readable after DeleteItem.
    const SalePrice price = SalePriceOf(item->Rarity);
    PaySale(price.gold, price.gems);
    CloseItemInfoTooltip();
}

SalePrice Inventory::SelectedSalePrice() const {
    return m_SelectedInvenItem ? SalePriceOf(m_SelectedInvenItem->Rarity) : SalePrice{};
}

void Inventory::PaySale(int gold, int gems) {
    // One write for the gold and the gems, so that a kill between them cannot keep the one and lose the other.
    const MyInfo::HeldSaves held;
    const auto pay = [&](const ItemPtr& money) {
        AddItem(money, true);
        ShowScrollItem(money);
    };
    // An amount of 0 pays nothing and shows no toast.
    if (gold > 0) pay(std::make_shared<Item_Gold>(gold));
    if (gems > 0) pay(std::make_shared<Item_Gem>(gems, false));
    Gamemanager::Instance()->UpdateFotuneText();
}

void Inventory::SelectedProtectItem() {
    if (!m_SelectedInvenItem) return;
    ToggleProtection(*m_SelectedInvenItem, *InvenTooltip);
    // The selection may lie in the porter's bag, where no bag slot shows it.
    if (const auto slot = GetItemSlot(m_SelectedInvenItem))
        slot->UpdateProtectImage();
    else
        porterBag->UpdateProtectImage(m_SelectedInvenItem);
}

void Inventory::SelectedProtectEquipItem() {
    if (!m_SelectedEquipItem) return;
    ToggleProtection(*m_SelectedEquipItem, *EquipTooltip);
    UpdateEquipSlot(m_SelectedEquipItem);
    UpdateItemSlot(m_SelectedEquipItem);
}

bool Inventory::isPorterItem(const ItemPtr& item) const {
    // Compares pointers, so an equal copy of the item does not count.
    return std::ranges::count(Record().MyPorterBagList, item) > 0;
}

void Inventory::MovePorter(ItemPtr item) {
    // Gear must be taken off before it can move.
    if (!GetItemSlot(item) || item->bEquip) return;
    if (!porterBag->AddItem(item)) return Notify("Notice_Later");
    PlayItemSound(*item);
    DeleteItem(item);
    porterBag->bChange = true;
}

void Inventory::MoveInven(ItemPtr item) {
    if (!isPorterItem(item)) return;
    if (!AddItem(item, true)) return Notify("Message_InvenFull");
    PlayItemSound(*item);
    porterBag->DelItem(item);
    porterBag->bChange = true;
}

}  // namespace ember
