#pragma once

#include <string_view>

#include "items/item_kinds.h"

namespace ember {

struct _CharacterInfo;

// Saves a character who stands before that level with gear and a hero level fitted to play once, and has seen every
// tutorial: a record that stays put for the tests and tours, while SavePlayedRecord follows the balance.
// Call it while the logo shows. `heroClass` is a class's first weapon type.
void SavePreparedRecord(int level, eWeaponType heroClass = eWeaponType_DoubleHand);
// Marks every tutorial as seen.
void MarkTutorialsSeen(_CharacterInfo& record);
// The first weapon type of "paladin", "gunner" or "magician"; any other name fails.
eWeaponType ClassNamed(std::string_view name);
// The name of the class whose first weapon type that is.
std::string_view ClassName(eWeaponType firstWeapon);

}  // namespace ember
