#pragma once

namespace ember {

enum class eTreasureClassType {
    eTCType_NoDrop,
    eTCType_Gold,
    eTCType_Weapon,
    eTCType_Armor,
    eTCType_Accessory,
    eTCType_Relic,
    eTCType_Enchant,
};
using enum eTreasureClassType;

// The loot weights of an enemy, chest or prop: first of the kind that drops, then of its rarity.
struct TreasureClass {
    int NoDrop = 0;
    int Gold = 0;
    int Weapon = 0;
    int Armor = 0;
    int Accessory = 0;
    int Relic = 0;
    int Enchant = 0;

    int nNormal = 0;
    int nRare = 0;
    int nEpic = 0;
    int nUnique = 0;
    int nSet = 0;

    int nAddLevel = 0;  // added to the item level that the floor gives
};

}  // namespace ember
