#pragma once

#include <string_view>

namespace ember {

class Entity;

// Registers the templates "Pool/..." of the hit effects, muzzle flashes, and the shots and spells of the hero's side.
void RegisterCombat();

// Makes the entity an arrow of the hero's side with the named hit record. It flies along the velocity that it is
// given, and switches itself off.
void MakeArrow(Entity& arrow, std::string_view hitRecord);

}  // namespace ember
