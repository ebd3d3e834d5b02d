/*
 * Shows the record's porter list in the page's slots, refilling them at each opening. AddItem and
 * DelItem change slot and record together but leave bChange alone, so whoever moves items must set
 * it for the closing page to save.
 */
#include "allies/porter_bag.h"

#include "game/record/my_info.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace ember {

void PorterBag::OnEnable() {
    bChange = false;
    Init();
    // The list is filled afresh at each opening, so it shows from its first item, not where it was left scrolled.
    if (ListView) ListView->ScrollToStart();
    Inventory::Instance()->SetUnPorterItem();
}

void PorterBag::OnDisable() {
    // The inventory may be gone by the time the page is disabled; the save below does not depend
    // on it.
    if (const auto inventory = Inventory::Instance()) {
        inventory->UnSetDisassembleItem();
        inventory->CloseItemInfoTooltip();
    }
    // Reading the flag also clears it, so one change is saved once.
    if (std::exchange(bChange, false)) MyInfo::Instance().Save_currentCharInfo();
}

void PorterBag::Init() {
    UIItemSlotList = ItemGrid->GetAllInChildren<UIPorterSlot>();
    AssignItems();
}

void PorterBag::AssignItems() {
    // All slots are emptied first, because each insertion takes the first empty one.
    for (const auto& slot : UIItemSlotList) slot->Unassign();
    for (const ItemPtr& item : Record().MyPorterBagList) InsertUIItemSlot(item);
}

bool PorterBag::InsertUIItemSlot(const ItemPtr& item) {
    const Ref<UIPorterSlot> free = SlotHolding(nullptr);
    if (!free) return false;
    ItemManager::Instance().LoadIconOnce(*item);
    free->Assign(item);
    Inventory::Instance()->UpdateItemArrow(*free);
    return true;
}

Ref<UIPorterSlot> PorterBag::SlotHolding(const ItemPtr& item) const {
    const auto found = std::ranges::find_if(UIItemSlotList, [&](const auto& slot) { return slot->m_ItemInfo == item; });
    return found == UIItemSlotList.end() ? nullptr : *found;
}

bool PorterBag::AddItem(const ItemPtr& item) {
    // Items can arrive before the page was ever opened, when no slots are collected yet. This must
    // precede the entry in the record, or Init would show the item and the next line would show it
    // again.
    if (UIItemSlotList.empty()) Init();
    if (!InsertUIItemSlot(item)) return false;
    Record().MyPorterBagList.push_back(item);
    return true;
}

void PorterBag::DelItem(const ItemPtr& item) {
    const Ref<UIPorterSlot> slot = SlotHolding(item);
    if (!slot) return;
    // The argument may refer to an element of this very list, and erasing shifts the elements
    // while it still compares. The copy keeps the value steady.
    std::erase(Record().MyPorterBagList, ItemPtr(item));
    slot->Unassign();
}

void PorterBag::Cancel() {
    CancelButton->Press();
}

void PorterBag::UpdateItemLevel() {
    for (const auto& slot : UIItemSlotList)
        if (slot->IsAssigned()) slot->UpdateItemLevel();
}

void PorterBag::UpdateItemArrows() {
    for (const auto& slot : UIItemSlotList)
        if (slot->IsAssigned()) Inventory::Instance()->UpdateItemArrow(*slot);
}

void PorterBag::UpdateProtectImage(const ItemPtr& item) {
    if (const auto slot = SlotHolding(item)) slot->UpdateProtectImage();
}

}  // namespace ember
