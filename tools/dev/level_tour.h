#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dev/registry.h"
#include "platform/core/math.h"

namespace ember {

class Driver;

// Goes straight from the start to the game's scene with a prepared character, and waits until its level is built.
void OpenGameScene(Driver& driver);

// Builds a level behind the loading screen and waits for its continue button. `dungeonIndex` overrules the level's
// own choice. Both throw DriverError when the button never shows.
void BuildLevel(Driver& driver, int level, std::optional<int> dungeonIndex = {});

// For each seed of the arguments' "--seeds" ("1-5" or "3") a scene of its own, and in it each floor's level from
// "--from" to "--to", arenas left out since their waves come out of their portals: `visit` builds what it wants of
// the level. Throws DriverError on seeds that are not a range.
void ForEachSeedAndFloorLevel(const Arguments& arguments,
                              const std::function<void(Driver&, int seed, int level)>& visit);
// The flags that ForEachSeedAndFloorLevel reads, "--seeds" falling back to `seeds`, followed by `more`.
std::vector<Flag> SeedAndFloorLevelFlags(const char* seeds, std::vector<Flag> more);

// Lists one contact sheet a dungeon, named the prefix and the dungeon, which `draw` makes from the dungeon's index.
bool ListDungeonSheets(const std::string& prefix,
                       const std::function<void(Driver&, const std::string& folder, int index)>& draw);

// Puts the hero there and lets the camera and the triggers catch up.
void MoveHeroTo(Driver& driver, Vec3 position);

}  // namespace ember
