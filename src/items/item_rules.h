#pragma once

#include <string>

#include "items/item_kinds.h"

// Small rules that several of the item windows and pick-ups share.
namespace ember {

struct SalePrice {
    int gold = 0;
    int gems = 0;
};

SalePrice SalePriceOf(eRarity rarity);

// How an item scores against the one that it would replace.
struct CompareArrows {
    bool bAttShow = false;
    bool bAttInc = false;
    bool bDefShow = false;
    bool bDefInc = false;
};

// Costumes, wings and mercenaries are never compared.
bool IsCompared(eItemType kind);
CompareArrows Compare(const ItemBase* worn, const ItemBase& carried);

// The sound of handling or dropping a weapon, a piece of armour or jewellery; empty for anything else.
std::string GearSoundName(const ItemBase& item);

bool WearsCostume();
// The level of every set weapon, or of every other set piece, as the altar has raised it.
int SetLevelOf(const ItemBase& item);
// The class that the hero fights as, by its first weapon type.
eWeaponType HeroClass();

// The item's name in the current language, after the word "Enchanted" if it is.
std::string DisplayName(const ItemBase& item);

}  // namespace ember
