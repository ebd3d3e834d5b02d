#pragma once

#include <string_view>

namespace ember {

class Entity;
class HeroWeaponInfo;

// Gives the entity the named hit record of assets/tables/hit_records.json and the layer "Coll_PlayerWeapon".
HeroWeaponInfo& AddHitRecord(Entity& entity, std::string_view name);

}  // namespace ember
