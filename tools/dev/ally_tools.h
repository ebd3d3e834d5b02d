#pragma once

#include "items/item_base.h"

namespace ember {

// Adds a mercenary of that kind (0 to 6, in the item table's order) to the roster, free of charge.
ItemPtr HireMercenary(int kind, eRarity rarity = eRarity_Normal);

}  // namespace ember
