#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/dungeon/marker.h"
#include "platform/dungeon/theme.h"

namespace ember {

// A box of grid-scaled space in which another theme takes over the kinds of marker that it has entries for.
struct ThemeOverride {
    Vec3 centre{0};
    Vec3 size{0};
    const Theme* theme = nullptr;
};

struct PropPlacement {
    const ThemeEntry* entry = nullptr;
    const ThemeProp* prop = nullptr;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

// Offers each marker to the themes' entries in order. Every marker draws from a stream of its own, so a rule that
// rolls the game's dice at one marker cannot change what stands at another.
std::vector<PropPlacement> Decorate(std::span<const Marker> markers, std::span<const ThemePtr> themes,
                                    std::span<const ThemeOverride> overrides, const DungeonModel* model,
                                    std::uint32_t seed);

}  // namespace ember
