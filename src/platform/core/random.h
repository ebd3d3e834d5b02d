#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace ember {

// The same seed gives the same rolls on every machine; neighbouring seeds are unrelated.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) { state = Next(); }

    uint64_t Next();
    // [min, max), and min when they are equal.
    int Range(int min, int max);
    // [min, max].
    float Range(float min, float max);
    // [0, 1].
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state;
};

// The rolls that decide play. Whatever is only seen or heard owns a RandomSource instead,
// so that a run goes the same way with and without a window.
namespace Random {
RandomSource& Source();
void Seed(uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
}  // namespace Random

}  // namespace ember
