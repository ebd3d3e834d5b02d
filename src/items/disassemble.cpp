#include "items/disassemble.h"

#include <algorithm>

#include "game/record/my_info.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/toggle.h"

namespace ember {

void Disassemble::OnCreate() {
    UIItemSlotList = ItemGrid->GetAllInChildren<UIDisaseembleSlot>(true);
    for (const auto& slot : UIItemSlotList) slot->disassemble = this;
}

void Disassemble::OnEnable() {
    const _CharacterInfo& record = Record();
    Inventory::Instance()->CloseItemInfoTooltip();
    Inventory::Instance()->bDisassembleMode = true;
    Toggle_Rare->SetOn(record.bSell_RareItem, false);
    Toggle_Epic->SetOn(record.bSell_EpicItem, false);
    Toggle_Legend->SetOn(record.bSell_UniqueItem, false);
    Toggle_Set->SetOn(record.bSell_SetItem, false);
    m_KeptBack.clear();
    AssignItem();
    // Each opening lists afresh, so it shows the list from its first item rather than where it was left scrolled.
    if (ListView) ListView->ScrollToStart();
}

void Disassemble::OnDisable() {
    const Ref<Inventory> inventory = Inventory::Instance();
    m_KeptBack.clear();
    if (!inventory) return;
    inventory->bDisassembleMode = false;
    inventory->UnSetDisassembleItem();
    inventory->SetUnCheckItemAll();
}

void Disassemble::ToggleRare(bool on) {
    SetSwitch(Record().bSell_RareItem, on, eRarity_Rare);
}

void Disassemble::ToggleEpic(bool on) {
    SetSwitch(Record().bSell_EpicItem, on, eRarity_Epic);
}

void Disassemble::ToggleLegend(bool on) {
    SetSwitch(Record().bSell_UniqueItem, on, eRarity_Unique);
}

void Disassemble::ToggleSet(bool on) {
    SetSwitch(Record().bSell_SetItem, on, eRarity_Set);
}

// A switch asks for every item of its rarity, those taken off by hand too; what was kept of the others stays kept.
void Disassemble::SetSwitch(bool& saved, bool on, eRarity rarity) {
    std::erase_if(m_KeptBack, [rarity](const ItemPtr& item) { return item->Rarity == rarity; });
    saved = on;
    MyInfo::Instance().Save_currentCharInfo();
    AssignItem();
}

void Disassemble::Cancel() {
    if (CancelButton) CancelButton->Press();
}

void Disassemble::AssignItem() {
    for (const auto& slot : UIItemSlotList) slot->Unassign();
    const _CharacterInfo& record = Record();
    const std::pair<eRarity, bool> passes[] = {
        {eRarity_Normal, true},
        {eRarity_Rare, record.bSell_RareItem},
        {eRarity_Epic, record.bSell_EpicItem},
        {eRarity_Unique, record.bSell_UniqueItem},
        {eRarity_Set, record.bSell_SetItem},
    };
    for (const auto& [rarity, listed] : passes) {
        for (const ItemPtr& item : record.MyItemList) {
            if (listed && item->Rarity == rarity && std::ranges::count(m_KeptBack, item) == 0) InsertUIItemSlot(item);
        }
    }
    MarkListedItems();
}

// The list's own refill skips what was kept back, so an item that comes here is one the player put on it.
bool Disassemble::InsertUIItemSlot(const ItemPtr& item) {
    if (!Inventory::Instance()->CanPartWith(item) || std::ranges::count(ListedItems(), item) > 0) return false;
    if (!PutInFirstFreeSlot(item)) return false;
    std::erase(m_KeptBack, item);
    return true;
}

bool Disassemble::PutInFirstFreeSlot(const ItemPtr& item) {
    for (const auto& slot : UIItemSlotList) {
        if (!slot->GetEntity().IsActiveSelf() || slot->IsAssigned()) continue;
        slot->Assign(item);
        UpdateItemArrow(*slot);
        ShowWhatCanBeDone();
        return true;
    }
    return false;
}

// The items after the one taken out move up, so that the list never shows a gap.
void Disassemble::DeleteUIItemSlot(ItemPtr item) {
    if (item && std::ranges::count(m_KeptBack, item) == 0) m_KeptBack.push_back(item);
    std::vector<ItemPtr> kept;
    for (const auto& slot : UIItemSlotList) {
        if (slot->IsAssigned() && slot->m_ItemInfo != item) kept.push_back(slot->m_ItemInfo);
        slot->Unassign();
    }
    for (const ItemPtr& left : kept) PutInFirstFreeSlot(left);
    MarkListedItems();
}

void Disassemble::UpdateItemArrow(UIItemSlot& slot) {
    Inventory::Instance()->UpdateItemArrow(slot);
}

void Disassemble::MarkListedItems() {
    const Ref<Inventory> inventory = Inventory::Instance();
    inventory->UnSetDisassembleItem();
    inventory->SetDisassembleItem();
    inventory->SetUnCheckItemAll();
    for (const ItemPtr& item : ListedItems()) inventory->SetCheckItem(item);
    ShowWhatCanBeDone();
}

void Disassemble::ShowWhatCanBeDone() {
    const std::vector<ItemPtr> listed = ListedItems();
    if (SellButton) SellButton->interactable = !listed.empty();
    if (DisassembleButton)
        DisassembleButton->interactable =
            std::ranges::any_of(listed, [](const ItemPtr& item) { return item->Rarity != eRarity_Set; });
}

// An item that has been sold, worn or protected since it was listed no longer counts.
std::vector<ItemPtr> Disassemble::ListedItems() const {
    std::vector<ItemPtr> items;
    for (const auto& slot : UIItemSlotList) {
        if (Inventory::Instance()->CanPartWith(slot->m_ItemInfo)) items.push_back(slot->m_ItemInfo);
    }
    return items;
}

SalePrice Disassemble::ListedSalePrice() const {
    SalePrice total;
    for (const ItemPtr& item : ListedItems()) {
        total.gold += SalePriceOf(item->Rarity).gold;
        total.gems += SalePriceOf(item->Rarity).gems;
    }
    return total;
}

void Disassemble::ExcuteSell() {
    const Ref<Inventory> inventory = Inventory::Instance();
    const SalePrice total = ListedSalePrice();
    for (const ItemPtr& item : ListedItems()) inventory->DeleteItem(item);
    if (total.gold == 0) return;
    inventory->PaySale(total.gold, total.gems);
    FinishAction();
}

// There is no stone for set items, so they stay in the bag.
void Disassemble::ExecuteDisassemble() {
    const Ref<Inventory> inventory = Inventory::Instance();
    const std::vector<ItemPtr> listed = ListedItems();
    if (listed.empty()) return;
    for (const eRarity rarity : kSmeltedRarities) {
        const ItemPtr stones = ItemManager::GenerateItem(
            ItemManager::Instance().ItemDB.GetItemByID(SmeltStoneID(rarity)), 1, eRarity_NONE, false);
        stones->nStack = 0;
        for (const ItemPtr& item : listed) {
            if (item->Rarity != rarity) continue;
            inventory->DeleteItem(item);
            ++stones->nStack;
        }
        if (stones->nStack == 0) continue;
        inventory->AddItem(stones, true);
        inventory->ShowScrollItem(stones);
    }
    FinishAction();
}

// What is left of the list starts again at its top, rather than where the scrolled list of what went stood.
void Disassemble::FinishAction() {
    Inventory::Instance()->SortInven();
    AssignItem();
    if (ListView) ListView->ScrollToStart();
}

}  // namespace ember
