#pragma once

#include "game/record/character_info.h"

namespace ember {

// Far beyond any play; a few times deeper, a monster's health would outgrow a decimal.
inline constexpr int kDeepestFloor = 1'000'000;
// As far beyond; the experience that the next level needs still fits an int.
inline constexpr int kHighestLevel = 1'000'000;
// No whole figure of an item or a skill comes near this on any floor, and the sum of what a hero wears stays inside an
// int.
inline constexpr int kLargestWholeFigure = 100'000'000;

// Gives a fresh record its starting values, gear, relics and skills. What was bought with real money passes on from
// the held record, if any, which is then dropped. The item table must be loaded.
void InitCharacterStat(_CharacterInfo& record, int language);

// Appends the fourteen skills of "tables/starting_skills.json".
void CreateSkillData(_CharacterInfo& record);

// Whether the record has everything that play relies on. A file can parse and still lack it.
bool IsPlayable(const _CharacterInfo& record);

}  // namespace ember
