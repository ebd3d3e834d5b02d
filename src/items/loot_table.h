#pragma once

#include <array>
#include <string_view>

#include "items/treasure_class.h"

namespace ember {

class Json;

// The rows of assets/tables/loot.json that the game rolls on.
inline constexpr std::array<std::string_view, 8> kLootCarriers{"Enemy",       "EnemyInWave", "Prop",      "SmallChest",
                                                               "MediumChest", "LargeChest",  "EpicChest", "WaveChest"};

// The carrier's loot weights from assets/tables/loot.json; the figures that its row keeps come from `fromTemplate`.
TreasureClass LootOf(std::string_view carrier, const TreasureClass& fromTemplate = {});
// One row of that table read over `fromTemplate`. Throws DataError on an unknown key or a negative weight.
TreasureClass ReadLoot(const Json& row, const TreasureClass& fromTemplate);

}  // namespace ember
