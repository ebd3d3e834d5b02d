#pragma once

#include <string>

#include "items/item_kinds.h"

namespace ember {

// The held record as a row of the played records' table: everything but the gear that lies unworn in the bags, which
// a player would salvage.
std::string HeldRecordJson();

// Saves what the pilot held in unbroken play before that level, or before the table's level nearest to it (the
// shallower of two as near), with the hero standing before that level. Below the table's first level it is the
// prepared record. Call it while the
// logo shows. `heroClass` is a class's first weapon type. A level deeper than the game's last floor throws DriverError.
// With `tutorialsSeen` the hero has seen every tutorial, as a staged scene wants; else he has seen what the run showed.
void SavePlayedRecord(int level, eWeaponType heroClass, bool tutorialsSeen = false);

}  // namespace ember
