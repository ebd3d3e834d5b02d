#pragma once

#include <functional>

#include "items/item_base.h"
#include "items/item_db.h"

// What the shop's purchases, its free boxes and the coupons have in common.
namespace ember {

// The rows that random gear may be made of: all that fit, starting gear and set pieces aside.
ItemDataBase::RowList GearRows(const std::function<bool(const ItemDBClass&)>& fits);
// Null from an empty list.
const ItemDBClass* DrawRow(const ItemDataBase::RowList& rows);
// Null, with nothing logged, without a row.
ItemPtr MakeGoods(const ItemDBClass* row, int level, eRarity rarity);
const ItemDBClass* ItemRow(int itemId);

// Credits gold, gems or rubies, which saves, and shows it in a toast and in the wallet.
void GiveCurrency(const ItemPtr& currency);

}  // namespace ember
