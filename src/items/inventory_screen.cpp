/*
 * Runs the bag page: its item tooltips, the refresh of slot images and the marks that the
 * disassemble and porter pages put on bag slots. A tap leads through OpenInvenItemTooltip, which
 * records the item in m_SelectedInvenItem and, for comparison, the worn item in
 * m_SelectedEquipItem; the ring buttons then change the worn side alone. Greying follows two
 * rules, one for disassembling and one for the porter, written to the same slots, so
 * RestoreSideMarks picks one by the open page.
 */
#include "allies/porter_bag.h"
#include "items/disassemble.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "items/item_tooltip.h"
#include "items/relic_tooltip.h"
#include "platform/scene/entity.h"
#include "platform/ui/toggle.h"

namespace ember {

void Inventory::Open() {
    UpdateStatInfomation();
}

void Inventory::Close() {
    CloseItemInfoTooltip();
    if (disassemble) disassemble->Cancel();
    porterBag->Cancel();
}

void Inventory::OpenInvenItemTooltip(ItemPtr SelectedItem, bool onlyInvenShow) {
    // The panels' buttons act on the selections, so nothing of an earlier tap may stay open.
    CloseItemInfoTooltip();
    // Set after the close, which clears both selections; the by-value parameter keeps the item
    // even if a caller passes the member itself.
    m_SelectedInvenItem = SelectedItem;
    // A worn item goes to the equip panel alone and becomes both selections.
    if (SelectedItem->bEquip) return OpenEquipItemTooltip(SelectedItem);

    InvenTooltip->Show(SelectedItem, true);
    const ItemPtr worn = onlyInvenShow ? nullptr : DisplacedBy(*SelectedItem);
    if (!worn) return;
    OpenEquipItemTooltip(worn);
    _UpdatetemArrow(worn, SelectedItem);
}

void Inventory::OpenEquipItemTooltip(ItemPtr SelectedItem) {
    if (!SelectedItem) return;
    m_SelectedEquipItem = SelectedItem;
    // SelectWornRing comes here without closing anything first, so a relic panel may still be
    // open.
    RelicTooltip->Show(nullptr, false);
    EquipTooltip->Show(SelectedItem, true);
    const eEquipType side = SelectedItem->EquipedType;
    // Each button needs the shown ring on one hand and another ring on the other: with the right
    // ring shown and a left one worn, the arguments are true and false.
    EquipTooltip->ShowRingButton(side == eEquipType_RRing && GetEquipItem(eEquipType_LRing),
                                 side == eEquipType_LRing && GetEquipItem(eEquipType_RRing));
}

void Inventory::SelectEquipedLeftRing() {
    SelectWornRing(eEquipType_LRing);
}

void Inventory::SelectEquipedRightRing() {
    SelectWornRing(eEquipType_RRing);
}

// Keeps the bag selection, so the arrow compares the same bag item with the newly chosen ring.
void Inventory::SelectWornRing(eEquipType side) {
    const ItemPtr ring = GetEquipItem(side);
    OpenEquipItemTooltip(ring);
    _UpdatetemArrow(ring, m_SelectedInvenItem);
}

void Inventory::OpenRelicTooltip(const RelicBase& relic) {
    RelicTooltip->Show(&relic, true);
}

void Inventory::CloseItemInfoTooltip() {
    m_SelectedInvenItem = m_SelectedEquipItem = nullptr;
    if (InvenTooltip) InvenTooltip->Show(nullptr, false);
    if (EquipTooltip) EquipTooltip->Show(nullptr, false);
    if (RelicTooltip) RelicTooltip->Show(nullptr, false);
}

void Inventory::UpdateItemSlot(const ItemPtr& item) {
    for (const auto* slots : {&UIItemSlotList, &UIAvatarSlotList}) {
        for (const auto& slot : *slots) {
            if (slot->m_ItemInfo != item) continue;
            slot->UpdateItemLevel();
            slot->UpdateNewImage();
            slot->UpdateEquipImage();
            slot->UpdateProtectImage();
        }
    }
}

void Inventory::UpdateEquipSlot(const ItemPtr& item) {
    const Ref<UIEquipSlot> slot = GetEquipSlot(item);
    if (!slot) return;
    slot->UpdateItemLevel();
    slot->UpdateProtectImage();
}

void Inventory::UpdateAllItemLevel() {
    for (const auto& slot : UIItemSlotList) slot->UpdateItemLevel();
    for (const auto& slot : UIEquipSlotList) slot->UpdateItemLevel();
    porterBag->UpdateItemLevel();
}

void Inventory::falseNewImage() {
    for (const auto* slots : {&UIItemSlotList, &UIAvatarSlotList}) {
        for (const auto& slot : *slots) {
            if (!slot->IsAssigned() || !slot->m_ItemInfo->bNew) continue;
            slot->m_ItemInfo->bNew = false;
            slot->UpdateNewImage();
        }
    }
}

void Inventory::ShowNewFinds() {
    const auto isNew = [](const Ref<UIItemSlot>& slot) {
        return slot->IsAssigned() && slot->m_ItemInfo->bNew && !slot->m_ItemInfo->bEquip;
    };
    // Avatar slots do not count here, though falseNewImage clears their flags too.
    if (!std::ranges::any_of(UIItemSlotList, isNew)) return;
    if (MenuTab) MenuTab->SetOn(true);
    if (ItemsTab) ItemsTab->SetOn(true);
}

void Inventory::SetDisassembleItem() {
    for (const auto& slot : UIItemSlotList) {
        // Only greys, so the slots that may be parted with keep their state; UnSetDisassembleItem
        // lifts the grey.
        if (slot->IsAssigned() && !CanPartWith(slot->m_ItemInfo)) slot->SetDisabled(true);
    }
}

void Inventory::SetDisassembleItem(const ItemPtr& item) {
    // Checked only once the list has taken the item, so that check and list agree.
    if (disassemble->InsertUIItemSlot(item)) SetCheckItem(item);
}

void Inventory::SetCheckItem(const ItemPtr& item) {
    if (const auto slot = GetItemSlot(item)) slot->SetCehcked(true);
}

void Inventory::SetUnCheckItem(const ItemPtr& item) {
    disassemble->DeleteUIItemSlot(item);
}

void Inventory::SetUnCheckItemAll() {
    for (const auto& slot : UIItemSlotList) {
        if (slot) slot->SetCehcked(false);
    }
}

void Inventory::UnSetDisassembleItem() {
    for (const auto& slot : UIItemSlotList) {
        if (slot) slot->SetDisabled(false);
    }
}

void Inventory::SetUnPorterItem() {
    for (const auto& slot : UIItemSlotList) {
        const ItemPtr& item = slot->m_ItemInfo;
        // Writes both states, so a slot freed since the last call is enabled again. Protected
        // items stay enabled, unlike under CanPartWith.
        slot->SetDisabled(item && (item->bEquip || !ItemManager::isDisassembleItem(*item)));
    }
}

// A page that is open beside the bag greys and checks its slots, and the porter's page compares its own items with
// what is worn: all of which must follow when items move or are worn.
void Inventory::RestoreSideMarks() {
    if (bDisassembleMode) {
        disassemble->MarkListedItems();
    } else if (porterBag->GetEntity().IsActive()) {
        SetUnPorterItem();
        porterBag->UpdateItemArrows();
    }
}

}  // namespace ember
