#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace ember {

// The builder's own random source. It is apart from the game's, so a seed gives one floor whatever else has rolled.
class RandomStream {
public:
    // Different `branch` values give unrelated streams for one seed.
    explicit RandomStream(std::uint32_t seed, std::uint32_t branch = 0);

    float Next();  // [0, 1)
    float Range(float from, float to);
    // A real between the bounds rounded to the nearest integer, ties to even; both ends are half as likely.
    int Rounded(int from, int to);
    // Uniform over [from, to].
    int Between(int from, int to);
    bool Chance(float probability);
    Vec3 UnitVector();

private:
    std::uint64_t state;
};

}  // namespace ember
