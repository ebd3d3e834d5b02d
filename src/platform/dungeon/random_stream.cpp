/*
 * Draws repeatable numbers from a 64-bit state. Everything goes through Next, and each call moves
 * the state on, so adding, dropping or reordering a draw changes all later results.
 */
#include "platform/dungeon/random_stream.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ember {

RandomStream::RandomStream(std::uint32_t seed, std::uint32_t branch) : state(std::uint64_t{branch} << 32 | seed) {}

// SplitMix64: its output function scrambles well enough that neighbouring seeds share nothing.
float RandomStream::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Keeps the top 24 bits, as many as a float holds exactly, so the result never rounds up to 1.
    return static_cast<float>((bits ^ (bits >> 31)) >> 40) * 0x1p-24f;
}

float RandomStream::Range(float from, float to) {
    return from + (to - from) * Next();
}

int RandomStream::Rounded(int from, int to) {
    return static_cast<int>(std::nearbyint(Range(static_cast<float>(from), static_cast<float>(to))));
}

int RandomStream::Between(int from, int to) {
    // Between(1, 4) with a draw of 0.6 gives 1 + int(2.4) = 3.
    return std::min(to, from + static_cast<int>(Next() * static_cast<float>(to - from + 1)));
}

bool RandomStream::Chance(float probability) {
    return Next() < probability;
}

Vec3 RandomStream::UnitVector() {
    // An even height and an even angle spread points evenly over the sphere.
    const float z = 2 * Next() - 1;
    const float angle = 2 * std::numbers::pi_v<float> * Next();
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace ember
