/*
 * Base for tests that buy, carry and count items. OpenMenuAt starts level 10 and opens a menu
 * page; the other helpers work on the current record and bag, so a level must have begun.
 */
#pragma once

#include "game/record/record_json.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/scene/scenes.h"
#include "support/services_test.h"

namespace ember {

class ShopTest : public ServicesTest {
protected:
    void OpenMenuAt(const char* page) {
        Begin(10);
        driver.PressKey(Key::Menu);
        driver.Tap(page);
    }

    // Returns null when the bag does not take the item.
    static ItemPtr Carry(int itemId, int stack = 1) {
        const ItemPtr item =
            ItemManager::GenerateItem(ItemManager::Instance().ItemDB.GetItemByID(itemId), 1, eRarity_Normal, true);
        item->nStack = stack;
        return Inventory::Instance()->AddItem(item, true) ? item : nullptr;
    }

    // Ends because each item added uses up a free slot.
    static void FillBag() {
        while (Inventory::Instance()->GetRemainingNumNoramlSlot() > 0) Carry(2);
    }

    static int Carried(int itemId) {
        int count = 0;
        for (const auto* list : {&Record().MyItemList, &Record().MyAvatarList, &Record().MyMercenaryList})
            for (const ItemPtr& item : *list) count += item->nItemID == itemId ? std::max(item->nStack, 1) : 0;
        return count;
    }

    static std::string Snapshot() { return RecordToJson(Record()); }
};

}  // namespace ember
