#pragma once

#include "items/item_kinds.h"

namespace ember {

// Saves a character who stands before that level with what play typically has there, and has seen every tutorial.
// Call it while the logo shows. `heroClass` is a class's first weapon type.
void SavePreparedRecord(int level, eWeaponType heroClass = eWeaponType_DoubleHand);

}  // namespace ember
