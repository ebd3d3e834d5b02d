#pragma once

#include <cstdint>

namespace ember {

// In [0, 1). For looks only: it must not disturb the game's random source.
inline float HashToUnit(std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = a * 0x9e3779b1u + b * 0x85ebca77u + 0x68e31da4u;
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    return static_cast<float>((h ^ (h >> 16)) >> 8) / (1 << 24);
}

// Smooth noise in [0, 1] with `columns` by `rows` features per unit square, after which it repeats.
float TilingNoise(float u, float v, int columns, int rows);
// Smooth noise in [-1, 1] along `t`; each seed gives another course.
float Waver(float t, std::uint32_t seed);

struct CellSample {
    float value;   // the same throughout a cell
    float border;  // distance to the nearest border, in cells
};
CellSample TilingCells(float u, float v, int count);

}  // namespace ember
