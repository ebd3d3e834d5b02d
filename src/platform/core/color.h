/*
 * A plain four-channel colour value with its conversions and arithmetic. The operators act on
 * alpha as on the other channels and never clamp, so sums can pass 1 until ToHex cuts them.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace ember {

// Channels run from 0 to 1, and may exceed 1 where light is added up.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // Bits above the lowest 24 are ignored: 0xff8000 gives red 255, green 128 and blue 0.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);
    // "#rrggbbaa".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Brighter or darker, at the same opacity.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    Vec3 Rgb() const { return {r, g, b}; }
    Vec4 Rgba() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades alpha too, unlike Shaded.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Fractions outside 0 to 1 give the nearer end. Alpha is mixed separately from the colour, so
// halfway from kClear to kWhite is a half-transparent grey.
inline Color Lerp(Color from, Color to, float fraction) {
    const float t = Clamp01(fraction);
    return from * (1 - t) + to * t;
}

}  // namespace ember
