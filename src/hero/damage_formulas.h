#pragma once

#include "platform/core/decimal.h"

namespace ember {

class HeroWeaponInfo;
class ItemBase;
struct FriendStat;

// The arithmetic of a hit, given its rolls. The hero's own numbers are read from the player record.

// A hit of the hero or a summon before the critical roll. `roll` lies in the weapon's damage range.
Decimal HeroHitDamage(const ItemBase& weapon, int roll, const HeroWeaponInfo& hit, float defence);
float HeroCritChance(const HeroWeaponInfo& hit);
Decimal HeroCritDamage(const Decimal& damage, bool enemyUnhurt);

// A mercenary strikes with the best roll among the hero's three weapons. `weapon` is that roll's, or none.
float MercenaryRoll(const ItemBase& weapon, int roll);
Decimal MercenaryHitDamage(const ItemBase* weapon, float roll, const HeroWeaponInfo& hit, const FriendStat& mercenary,
                           float defence);
float MercenaryCritChance(const FriendStat& mercenary);
Decimal MercenaryCritDamage(const Decimal& damage, const FriendStat& mercenary);

// What an enemy blow of that strength costs the hero; never less than 1.
float DamageToHero(float blow, bool paladin);

}  // namespace ember
