/*
 * Finds a shop row by linear search; the pointer dies if database reallocates.
 */
#include "items/shop_db.h"

#include <algorithm>

namespace ember {

ShopDBClass* ShopDataBase::GetShopDataByID(int ID) {
    const auto found = std::ranges::find(database, ID, &ShopDBClass::nID);
    return found == database.end() ? nullptr : &*found;
}

}  // namespace ember
