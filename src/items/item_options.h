#pragma once

#include <span>
#include <string_view>

#include "items/item_base.h"
#include "items/item_db.h"

namespace ember {

// An int or float field of `Owner`, read and written as a float.
template <class Owner>
class NumberField {
public:
    constexpr NumberField(int Owner::*field) : whole(field) {}
    constexpr NumberField(float Owner::*field) : real(field) {}

    bool IsWhole() const { return whole != nullptr; }
    float Get(const Owner& owner) const { return whole ? static_cast<float>(owner.*whole) : owner.*real; }
    void Set(Owner& owner, float value) const {
        if (whole)
            owner.*whole = static_cast<int>(value);
        else
            owner.*real = value;
    }

private:
    int Owner::*whole = nullptr;
    float Owner::*real = nullptr;
};

// How one kind of option is rolled from a row's limits into an item. Whole limits give a whole roll.
struct OptionRule {
    enum class Finish { AsRolled, OneDecimal, RaisedByRarity, AttackPower };

    eItemPropertyType kind;
    std::string_view name;  // in the table's file
    NumberField<ItemDBClass> min, max;
    NumberField<ItemBase> value;
    Finish finish = Finish::AsRolled;
};

std::span<const OptionRule> OptionRules();

// Rolls between the limits, both included; a better rarity starts higher.
int RollByRarity(eRarity rarity, int min, int max);
float RollByRarity(eRarity rarity, float min, float max);

// Chooses as many of the row's options as the item's rarity allows.
int RollOptionCount(eRarity rarity, int listed);
void RollOptions(ItemBase& item, const ItemDBClass& row, int count);

}  // namespace ember
