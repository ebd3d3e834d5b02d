/*
 * Derives whole numbers, fractions and points in circles and spheres from one 64-bit generator.
 * The shapes draw two or three numbers each, so adding, dropping or reordering calls changes all
 * later results for a seed. The functions in Random forward to a single shared source.
 */
#include "platform/core/random.h"

namespace ember {

// SplitMix64.
uint64_t RandomSource::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Range(int min, int max) {
    if (min == max) return min;
    // Taken in 64 bits, since the span of two ints may not fit an int. A reversed range counts
    // down: (5, 2) gives 5, 4 or 3.
    const int64_t span = int64_t{max} - min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomSource::Range(float min, float max) {
    return Lerp(min, max, Value());
}

float RandomSource::Value() {
    // Leaves 24 bits, which a float holds exactly; the largest, 0xffffff, gives 1.
    return static_cast<float>(Next() >> 40) / 0xffffff;
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height spreads points evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * kPi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace Random {

RandomSource& Source() {
    static RandomSource source;
    return source;
}

void Seed(uint64_t seed) {
    // Assigns in place, so references from Source() stay good.
    Source() = RandomSource(seed);
}
int Range(int min, int max) {
    return Source().Range(min, max);
}
float Range(float min, float max) {
    return Source().Range(min, max);
}
float Value() {
    return Source().Value();
}
Vec2 InsideUnitCircle() {
    return Source().InsideUnitCircle();
}
Vec3 InsideUnitSphere() {
    return Source().InsideUnitSphere();
}

}  // namespace Random
}  // namespace ember
