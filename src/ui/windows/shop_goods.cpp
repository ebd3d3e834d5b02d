/*
 * Goods are made in a chain: GearRows filters the item database, DrawRow picks one of the rows,
 * and MakeGoods turns it into an item. An empty list becomes a null row and then a null item, so a
 * caller can test just the end result.
 */
#include "ui/windows/shop_goods.h"

#include "game/gamemanager.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/core/draw.h"

namespace ember {

// The list points at the database's own rows, so it must not outlive them.
ItemDataBase::RowList GearRows(const std::function<bool(const ItemDBClass&)>& fits) {
    ItemDataBase::RowList rows;
    for (const ItemDBClass& row : ItemManager::Instance().ItemDB.database)
        if (row.nItemID >= item_id::kFirstDroppable && row.setiTemType == eItemSetType_NONE && fits(row))
            rows.push_back(&row);
    return rows;
}

const ItemDBClass* DrawRow(const ItemDataBase::RowList& rows) {
    return rows.empty() ? nullptr : DrawFrom(rows);
}

ItemPtr MakeGoods(const ItemDBClass* row, int level, eRarity rarity) {
    return row ? ItemManager::GenerateItem(row, level, rarity, false) : nullptr;
}

const ItemDBClass* ItemRow(int itemId) {
    return ItemManager::Instance().ItemDB.GetItemByID(itemId);
}

void GiveCurrency(const ItemPtr& currency) {
    Inventory::Instance()->AddItem(currency, true);
    Inventory::Instance()->ShowScrollItem(currency);
    Gamemanager::Instance()->UpdateFotuneText();
}

}  // namespace ember
