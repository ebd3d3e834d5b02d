/*
 * Makes cloudy noise that tiles, by summing octaves of hashed lattice values into a square table
 * once and interpolating in that table for each sample. Filling and sampling share Blend, which
 * mixes the four corners around a point.
 */
#include "content/world/tiling_noise.h"

#include <cmath>

namespace ember {
namespace {

template <class Corner>
float Blend(Vec2 point, bool smooth, Corner corner) {
    // Floor, unlike a cast, rounds down below zero too, which keeps t within the cell.
    const Vec2 floor = glm::floor(point);
    const int x = static_cast<int>(floor.x);
    const int y = static_cast<int>(floor.y);
    Vec2 t = point - floor;
    if (smooth) t = t * t * (3.0f - 2.0f * t);
    return glm::mix(glm::mix(corner(x, y), corner(x + 1, y), t.x),
                    glm::mix(corner(x, y + 1), corner(x + 1, y + 1), t.x), t.y);
}

}  // namespace

float LatticeHash(int x, int y, std::uint32_t seed) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x8da6b343u + static_cast<std::uint32_t>(y) * 0xd8163841u +
                         seed * 0xcb1ab31fu + 0x9e3779b9u;
    bits = (bits ^ (bits >> 16)) * 0x7feb352du;
    bits = (bits ^ (bits >> 15)) * 0x846ca68bu;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>((bits ^ (bits >> 16)) >> 8) * 0x1p-24f;
}

TilingNoise::TilingNoise(std::uint32_t seed) : values(kSize * kSize, 0.5f) {
    float weight = 0.75f;
    // Periods run 4, 8, 16, 32, 64, with weights from 0.75 down to about 0.085.
    for (int period = 4; period < kSize; period *= 2, weight *= 0.58f) {
        // The modulo makes the corner at `period` equal the one at 0, which closes the seam.
        const auto corner = [&](int x, int y) { return LatticeHash(x % period, y % period, seed + period) - 0.5f; };
        for (int i = 0; i < kSize * kSize; ++i) {
            const Vec2 point = Vec2(i % kSize, i / kSize) * (static_cast<float>(period) / kSize);
            values[i] += weight * Blend(point, true, corner);
        }
    }
}

float TilingNoise::At(Vec2 point) const {
    // The mask wraps negative indices as well: -1 becomes 127. It needs kSize to be a power of
    // two.
    return Blend(point * float{kSize}, false,
                 [&](int x, int y) { return values[(y & (kSize - 1)) * kSize + (x & (kSize - 1))]; });
}

}  // namespace ember
