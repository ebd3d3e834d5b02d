/*
 * Keeps the bag, costume and relic slots in step with the record that owns the items. Init
 * collects the slots, opens those the expansions allow, refills them from the record and puts the
 * worn gear back on; until then the slot lists are empty and nothing finds room. Afterwards
 * AddItem sends an item by its kind to a balance, the relics, a costume slot or the bag, while
 * DeleteItem clears both slot and record. Loading and sorting share RefillBag, which empties the
 * bag and adds the items again one by one.
 */
#include "items/inventory.h"

#include <algorithm>
#include <iterator>

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/wallet.h"
#include "game/text/localization_text.h"
#include "game/text/number_text.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

constexpr int kExpansionOffer = 104;

using ItemSlots = std::vector<Ref<UIItemSlot>>;

template <class SlotType>
std::vector<Ref<SlotType>> SlotsOf(const Entity& grid) {
    // UpdateNumInventory switches slots on by their place in this list, so the list has to hold
    // the inactive ones too.
    return grid.GetAllInChildren<SlotType>(true);
}

// A slot beyond the present capacity is inactive, so it does not count as free although it is
// empty.
bool IsFree(const Ref<UIItemSlot>& slot) {
    return slot->GetEntity().IsActiveSelf() && !slot->IsAssigned();
}

Ref<UIItemSlot> FirstFree(const ItemSlots& slots) {
    const auto found = std::ranges::find_if(slots, IsFree);
    return found == slots.end() ? nullptr : *found;
}

Ref<UIItemSlot> SlotShowing(const ItemSlots& slots, const ItemPtr& item) {
    // Without the test for null, a null item could match the first empty slot.
    const auto found = std::ranges::find_if(slots, [&](const auto& slot) { return item && slot->m_ItemInfo == item; });
    return found == slots.end() ? nullptr : *found;
}

void MarkSoldOut(const Ref<Entity>& shopEntry, std::initializer_list<std::string_view> hiddenParts) {
    if (!shopEntry) return;
    ShowIfPresent(shopEntry->Find("SoldOut"), true);
    for (const std::string_view part : hiddenParts) ShowIfPresent(shopEntry->Find(part), false);
}

}  // namespace

Ref<Inventory> Inventory::Instance() {
    return FindSingleton<Inventory>();
}

std::string Inventory::GetThousandCommaText(int data) {
    return ThousandCommaText(data);
}

void Inventory::OnStart() {
    SetTextIfPresent(Shop_Ruby300, LocalizationText::GetText("Shop_Item_300R_Price"));
    SetTextIfPresent(Shop_Ruby1100, LocalizationText::GetText("Shop_Item_1000R_Price"));
    SetTextIfPresent(Shop_Ruby6000, LocalizationText::GetText("Shop_Item_6000R_Price"));
    SetTextIfPresent(Shop_InvenPlus, LocalizationText::GetText("Shop_Item_ExpInven_Price"));
}

void Inventory::Init() {
    _CharacterInfo& record = Record();
    // The order matters: UpdateNumInventory needs the collected slots, and RefillBag finds room
    // only in those already switched on.
    CollectSlots();
    UpdateNumInventory();
    UpdatePorterSlot();

    RefillBag(record.MyItemList);
    RehearseIcons();
    for (size_t i = 0; i < std::min(record.RelicList.size(), UIRelicSlotList.size()); ++i) {
        ItemManager::Instance().LoadIcon(record.RelicList[i]);
        // The slot is given the address of the record's own entry, and GetRelicSlot compares such
        // addresses, so the entries must stay in place while they are shown.
        UIRelicSlotList[i]->Assign(&record.RelicList[i]);
    }
    // False, because the costume is already in MyAvatarList, and listing it again would grow the
    // list under this loop.
    for (const ItemPtr& costume : record.MyAvatarList) AddCostume(costume, false);

    // Wear appends to both lists, so they have to start empty or the saved entries would be
    // doubled.
    record.MyEquipedList.clear();
    record.MySetList.clear();
    std::vector<ItemPtr> worn;
    for (const auto* list : {&record.MyItemList, &record.MyAvatarList})
        std::ranges::copy_if(*list, std::back_inserter(worn), &ItemBase::bEquip);
    // A ring takes the first free hand, so the one saved on the right goes on last to come back where it was.
    std::ranges::stable_partition(worn, [](const ItemPtr& item) { return item->EquipedType != eEquipType_RRing; });
    // Wear takes off whatever holds the place already, so of two saved helmets marked as worn the
    // later one stays on.
    for (const ItemPtr& item : worn) Wear(item);
    MyInfo::Instance().Save_currentCharInfo();
    UpdateItemArrow(eEquipType_None);
    UpdateHealingPosionCount();
}

void Inventory::CollectSlots() {
    UIItemSlotList = SlotsOf<UIItemSlot>(*ItemGrid);
    UIRelicSlotList = SlotsOf<UIRelicSlot>(*RelicGrid);
    UIAvatarSlotList = SlotsOf<UIItemSlot>(*AvatarGrid);
    UIEquipSlotList = SlotsOf<UIEquipSlot>(*EquipGrid);
}

bool Inventory::AddItem(ItemPtr addItem, bool bRegisterMyInfo) {
    if (!addItem) return false;
    _CharacterInfo& record = Record();
    switch (addItem->ItemType) {
        case eItemType_Gold: Credit(record.nMoney, dynamic_cast<const Item_Gold&>(*addItem).Gold); break;
        case eItemType_Gem: {
            const auto& gems = dynamic_cast<const Item_Gem&>(*addItem);
            Credit(gems.bRuby ? record.nRuby : record.nSP, gems.GemCount);
            break;
        }
        case eItemType_Avatar: return AddCostume(addItem, bRegisterMyInfo);
        case eItemType_Relic:
            // `bRegisterMyInfo` has no say here: the relic goes to MyInfo either way, and the
            // answer is true without a search for a free slot.
            MyInfo::Instance().AddRelic(*addItem);
            for (const auto& slot : UIRelicSlotList) slot->UpdateStackInfo();
            RefreshStats();
            return true;
        default: return AddToBag(addItem, bRegisterMyInfo);
    }
    // Only gold and gems reach this line; the other kinds return from inside the switch.
    if (bRegisterMyInfo) MyInfo::Instance().Save_currentCharInfo();
    return true;
}

bool Inventory::AddCostume(const ItemPtr& item, bool bRegisterMyInfo) {
    const Ref<UIItemSlot> slot = FirstFree(UIAvatarSlotList);
    // Leaves before the record is touched, so a costume that finds no room is not listed either.
    if (!slot) return false;
    slot->Assign(item);
    if (bRegisterMyInfo) Record().MyAvatarList.push_back(item);
    return true;
}

bool Inventory::AddToBag(const ItemPtr& item, bool bRegisterMyInfo) {
    // A set piece made before the altar last raised its kind, as one left lying in the keeper's room, comes up to it.
    if (item->IsSet()) item->nItemLevel = SetLevelOf(*item);
    const bool stacks = item->nMaxStack > 1;
    // Merging needs no free slot, so it works in a full bag too. A stack of 5 given 3 more becomes
    // 8, and the added item itself is not listed in the record.
    if (const ItemPtr stack = stacks ? GetCanStackItem(item->nItemID) : nullptr) {
        Credit(stack->nStack, item->nStack);
        UpdateStackUIItemSlot(stack);
    } else {
        const Ref<UIItemSlot> slot = FirstFree(UIItemSlotList);
        if (!slot) return false;
        slot->Assign(item);
        if (bRegisterMyInfo) Record().MyItemList.push_back(item);
        if (bRegisterMyInfo && !stacks) UpdateItemArrow(*slot);
    }
    UpdatePosionInfo(*item);
    return true;
}

// Loot fills the bag in play with icons that the record did not hold at loading. The slots are alike, so one of them
// paints them all for the rehearsal.
void Inventory::RehearseIcons() {
    if (UIItemSlotList.empty() || !UIItemSlotList.front()->iconGraphic) return;
    std::vector<std::string>& icons = UIItemSlotList.front()->iconGraphic->mayShow;
    // Cleared first, so that a second loading does not pile up names. The search below keeps each
    // name once.
    icons.clear();
    for (const ItemDBClass& row : ItemManager::Instance().ItemDB.database)
        if (!row.Icon_sprite.empty() && std::ranges::find(icons, row.Icon_sprite) == icons.end())
            icons.push_back(row.Icon_sprite);
}

// Stacks of one row merge; items that find no slot stay in the record, unseen until there is room.
void Inventory::RefillBag(std::vector<ItemPtr> items) {
    // `items` is the method's own copy, so emptying the record's list here loses nothing.
    Record().MyItemList.clear();
    for (const auto& slot : UIItemSlotList) slot->Unassign();
    for (const ItemPtr& item : items) {
        if (!AddToBag(item, true)) Record().MyItemList.push_back(item);
    }
}

// Leaves MyEquipedList and the equip slots alone, so a worn item has to go through UnEquipItem
// first. An item that has no slot is still taken out of the record.
void Inventory::DeleteItem(ItemPtr delItem) {
    if (!delItem) return;
    const bool costume = delItem->ItemType == eItemType_Avatar;
    if (const auto slot = SlotShowing(costume ? UIAvatarSlotList : UIItemSlotList, delItem)) slot->Unassign();
    std::erase(costume ? Record().MyAvatarList : Record().MyItemList, delItem);
}

// Searches the slots and not the record, so a stack that found no slot is not seen here.
ItemPtr Inventory::GetCanStackItem(int nItemID) const {
    for (const auto& slot : UIItemSlotList) {
        if (slot->IsAssigned() && slot->m_ItemInfo->nItemID == nItemID) return slot->m_ItemInfo;
    }
    return nullptr;
}

// To be called after nStack has changed: a stack down to 0 leaves both slot and record. False
// means that the bag shows no such item.
bool Inventory::UpdateStackUIItemSlot(ItemPtr item) {
    const Ref<UIItemSlot> slot = GetItemSlot(item);
    if (!slot) return false;
    if (item->nStack <= 0)
        DeleteItem(item);
    else
        slot->UpdateStackInfo();
    return true;
}

Ref<UIItemSlot> Inventory::GetItemSlot(const ItemPtr& item) const {
    return SlotShowing(UIItemSlotList, item);
}

Ref<UIRelicSlot> Inventory::GetRelicSlot(const RelicBase* relic) const {
    for (const auto& slot : UIRelicSlotList) {
        if (relic && slot->m_RelicInfo == relic) return slot;
    }
    return nullptr;
}

int Inventory::GetRemainingNumNoramlSlot() const {
    return static_cast<int>(std::ranges::count_if(UIItemSlotList, IsFree));
}

int Inventory::GetRemainingNumCostumeSlot() const {
    return static_cast<int>(std::ranges::count_if(UIAvatarSlotList, IsFree));
}

void Inventory::UpdateNumInventory() {
    const int expansions = Record().nNumInven;
    if (expansions != 0) {
        MarkSoldOut(ShopInventoryPlusItem, {"BuyButton/PriceValue"});
        ShowIfPresent(expandButton, false);
    }
    // Two expansions give 35 + 5 * 2 = 45 slots. The sum is made in double, so a huge stored count
    // cannot overflow int on the way.
    const int capacity = ToInt(kBaseSlots + static_cast<double>(kSlotsPerExpansion) * expansions);
    // Slots are only ever switched on here, and a capacity above the number of slots in the grid
    // stops at the last one.
    for (int i = 0; i < capacity && i < std::ssize(UIItemSlotList); ++i) UIItemSlotList[i]->GetEntity().SetActive(true);
}

void Inventory::UpdatePorterSlot() {
    if (Record().nPorterType != 0) MarkSoldOut(ShopSquirrelItem, {"BuyButton/PriceValue", "BuyButton/CoinIcon"});
}

void Inventory::BuyInventory() {
    if (Record().nNumInven == 0) Gamemanager::Instance()->MessageBox->Open_ShopBuy(kExpansionOffer);
}

void Inventory::SortInven() {
    std::vector<ItemPtr> sorted = Record().MyItemList;
    // EquipSort answers 1 for two items that rank alike, whichever comes first. Testing for less
    // than 0 makes that "not before" both ways, as the sort requires, and such items keep their
    // order.
    std::ranges::stable_sort(sorted, [](const ItemPtr& a, const ItemPtr& b) { return EquipSort(*a, *b) < 0; });
    RefillBag(std::move(sorted));
    UpdateItemArrow(eEquipType_None);
    // RefillBag unassigned all the slots, so their marks have to be put back once the items sit in
    // new places.
    RestoreSideMarks();
}

// Worn items come first, then the order of eItemType decides. A worn belt therefore stands before
// any item that is not worn, whatever its kind.
int Inventory::EquipSort(const ItemBase& a, const ItemBase& b) {
    if (a.bEquip != b.bEquip) return a.bEquip ? -1 : 1;
    return a.ItemType < b.ItemType ? -1 : 1;
}

}  // namespace ember
