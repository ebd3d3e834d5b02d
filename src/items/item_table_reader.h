#pragma once

#include "items/item_db.h"
#include "items/shop_db.h"

namespace ember {

class Json;

// Both append the file's rows and throw DataError for a faulty one. The shop's rows give items of `items`.
void ReadItemTable(const Json& file, ItemDataBase& table);
void ReadShopTable(const Json& file, ShopDataBase& table, const ItemDataBase& items);

}  // namespace ember
