#pragma once

#include "items/item_kinds.h"

namespace ember {

// Saves a character who stands before that level with gear and a hero level fitted to play once, and has seen every
// tutorial: a record that stays put for the tests and tours, while SavePlayedRecord follows the balance.
// Call it while the logo shows. `heroClass` is a class's first weapon type.
void SavePreparedRecord(int level, eWeaponType heroClass = eWeaponType_DoubleHand);

}  // namespace ember
