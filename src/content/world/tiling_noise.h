#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// A repeatable number in [0, 1) for a lattice point.
float LatticeHash(int x, int y, std::uint32_t seed);

// Cloudy noise in about [0, 1] that repeats every whole unit. It is computed once, so a sample costs four reads.
class TilingNoise {
public:
    explicit TilingNoise(std::uint32_t seed);

    float At(Vec2 point) const;

private:
    static constexpr int kSize = 128;

    std::vector<float> values;
};

}  // namespace ember
