#pragma once

#include <optional>

namespace ember {

class ItemBase;

enum class MercGrade { F, E, D, C, B, A, S };

// A mercenary's item keeps its weapon factor in `fAddHPbyLevel` and its armour factor in `fAddMANAbyLevel`.
// These give their step from 0 to 4, or nothing for a value that is none of the five.
std::optional<int> WeaponStep(float factor);
std::optional<int> ArmorStep(float factor);
// The same as points from 0 to 7.
float GetWeaponGrade(float factor);
float GetArmorGrade(float factor);

// How well the five rolls came out, from 0 to 1; outside that, or not a number, when the row does not fit the item.
float GradeRatio(const ItemBase& merc);
std::optional<MercGrade> GradeOfRatio(float ratio);
// How much of the strip of seven stars is lit.
float StarFill(MercGrade grade);

}  // namespace ember
