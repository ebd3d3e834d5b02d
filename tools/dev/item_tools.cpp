/*
 * Puts a generated item into the inventory and finds the cell that shows it, so that a script can
 * tap it there. Both steps throw DriverError rather than carry on without the item.
 */
#include "dev/item_tools.h"

#include <fmt/format.h>

#include "dev/driver.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "platform/scene/entity.h"

namespace ember {

ItemPtr GiveItem(int id, eRarity rarity, int level, int count) {
    const ItemPtr item =
        ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(id), level, rarity, false);
    if (!item) throw DriverError(fmt::format("no item {} can be made of that rarity and level", id));
    // The count goes in before the item is added, so that the bag is handed the whole stack.
    item->nStack = count;
    if (!Inventory::Instance()->AddItem(item, true)) throw DriverError("the bag is full");
    return item;
}

void TapItem(Driver& driver, const ItemPtr& item) {
    const Inventory& inventory = *Inventory::Instance();
    for (const auto& slot :
         item->ItemType == eItemType_Avatar ? inventory.UIAvatarSlotList : inventory.UIItemSlotList) {
        // Compares the item itself, not its table row, so two items of the same row aren't mixed
        // up.
        if (slot->m_ItemInfo != item) continue;
        driver.ScrollTo(slot->GetEntity());
        return driver.Tap(slot->GetEntity());
    }
    throw DriverError("no cell shows the item");
}

}  // namespace ember
