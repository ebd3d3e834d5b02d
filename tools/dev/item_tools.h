#pragma once

#include "items/item_kinds.h"

namespace ember {

class Driver;

// A new item of that table row, or with `count` a stack of them, put into the inventory.
ItemPtr GiveItem(int id, eRarity rarity = eRarity_Normal, int level = 10, int count = 1);

// Scrolls to the item's cell in the open bag or wardrobe, and taps it.
void TapItem(Driver& driver, const ItemPtr& item);

}  // namespace ember
