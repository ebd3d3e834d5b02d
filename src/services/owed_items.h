#pragma once

#include <string>

#include "items/item_kinds.h"

// What the player has paid for and cannot be given yet. It is kept in the preferences, so it survives a restart.
namespace ember {

// The game scene is up, and what is added to the record will be saved.
bool CanReceiveGoods();

// Gives an item or a mercenary now and saves, or keeps it until a slot is free. True when it was given.
bool DeliverOrKeep(const ItemPtr& item);

// For a store product whose answer came while nobody could credit it.
void OweProduct(const std::string& productId);

// Credits the products owed, and delivers each kept item for which there is room.
void SettleDebts();

}  // namespace ember
