// A row of assets/tables/loot.json; a weight that the row leaves out is 0.
//
//   "NoDrop", "Gold", "Weapon", "Armor", "Accessory", "Relic", "Enchant"
//               weights of the kind of drop; "Gold" gives coins or gems, and "Enchant" counts only from level 14
//   "Normal", "Rare", "Epic", "Unique", "Set"
//               weights of the rarity of equipment; all 0 lets the floor decide it
//   "AddLevel"  levels added to the item level that the floor gives
//   "keep"      names of the figures above that the carrier's template decides, as the scene set them
#include "items/loot_table.h"

#include <algorithm>
#include <utility>

#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

constexpr std::array<std::pair<std::string_view, int TreasureClass::*>, 13> kFigures{{
    {"NoDrop", &TreasureClass::NoDrop},
    {"Gold", &TreasureClass::Gold},
    {"Weapon", &TreasureClass::Weapon},
    {"Armor", &TreasureClass::Armor},
    {"Accessory", &TreasureClass::Accessory},
    {"Relic", &TreasureClass::Relic},
    {"Enchant", &TreasureClass::Enchant},
    {"Normal", &TreasureClass::nNormal},
    {"Rare", &TreasureClass::nRare},
    {"Epic", &TreasureClass::nEpic},
    {"Unique", &TreasureClass::nUnique},
    {"Set", &TreasureClass::nSet},
    {"AddLevel", &TreasureClass::nAddLevel},
}};

struct LootTable {
    Json rows = LoadAsset("tables/loot.json");
};

}  // namespace

TreasureClass ReadLoot(const Json& row, const TreasureClass& fromTemplate) {
    row.AllowKeys({"NoDrop", "Gold", "Weapon", "Armor", "Accessory", "Relic", "Enchant", "Normal", "Rare", "Epic",
                   "Unique", "Set", "AddLevel", "keep"});
    const std::vector<std::string> kept = row.Has("keep") ? row["keep"].AsStrings() : std::vector<std::string>{};
    for (const std::string& name : kept) {
        if (std::ranges::find(kFigures, name, &std::pair<std::string_view, int TreasureClass::*>::first) ==
            kFigures.end())
            row["keep"].Fail("\"" + name + "\" is no figure of the loot");
        if (row.Has(name)) row[name].Fail("is both given and kept");
    }
    TreasureClass loot;
    for (const auto& [name, figure] : kFigures) {
        if (std::ranges::find(kept, name) != kept.end()) {
            loot.*figure = fromTemplate.*figure;
            continue;
        }
        loot.*figure = row.Get(name, 0);
        if (loot.*figure < 0) row[name].Fail("cannot be negative");
    }
    return loot;
}

TreasureClass LootOf(std::string_view carrier, const TreasureClass& fromTemplate) {
    const Json row = Global<LootTable>().rows[carrier];
    if (!row.Exists()) row.Fail("no such carrier of loot");
    return ReadLoot(row, fromTemplate);
}

}  // namespace ember
