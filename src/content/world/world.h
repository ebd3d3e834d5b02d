#pragma once

#include <array>

namespace ember {

struct GameScene;

// Each has a file of its name under assets/dungeons/floors/ or arenas/. The order is that of the music table and of
// the enemies' casts; the first dungeon is level 1 alone.
inline constexpr std::array kDungeons{"OldCellars", "BoneCrypt",   "MossRuins",     "FrozenHalls", "EmberForge",
                                      "SunkenTomb", "CrystalMine", "DrownedVaults", "AbyssTemple"};
inline constexpr std::array kArenas{"Colosseum", "GlacierShelf", "RitualCircle"};

// The templates "Dungeons/<dungeon>" and the waypoint's, and the arenas' scenes.
void RegisterWorld();

// The camera, the parents of a level's meshes, the path test's agent, and the minimap with its panel.
void AddWorldToGameScene(GameScene& scene);

}  // namespace ember
