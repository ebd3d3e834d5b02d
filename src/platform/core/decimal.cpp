/*
 * Does decimal arithmetic on a 96-bit integer, a power of ten and a sign. The operators widen
 * their operands into a 320-bit Wide, work there on whole numbers and hand the result to Narrow,
 * which drops digits until it fits, rounds it and settles the sign. Text and floating-point input
 * end in Narrow too, by way of Parse. Narrow never leaves a negative zero, and comparison relies
 * on that. It throws when the whole part is too large, which Parse turns into an empty result.
 */
#include "platform/core/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace ember {

// An unsigned integer with room for any intermediate result: 96 bits times 10^57.
struct Decimal::Wide {
    static constexpr int kLimbs = 10;
    std::array<uint32_t, kLimbs> limbs{};

    // Whether the lowest `count` limbs hold the entire value; 3 is what a Decimal can store.
    bool FitsIn(int count) const {
        return std::all_of(limbs.begin() + count, limbs.end(), [](uint32_t limb) { return limb == 0; });
    }
    bool IsZero() const { return FitsIn(0); }

    std::strong_ordering operator<=>(const Wide& other) const {
        // Runs backwards because the most significant limb is last.
        return std::lexicographical_compare_three_way(limbs.rbegin(), limbs.rend(), other.limbs.rbegin(),
                                                      other.limbs.rend());
    }

    // Limb times factor plus carry always fits 64 bits. A carry out of the top limb is dropped, so
    // callers must stay within the width.
    void MultiplyAdd(uint32_t factor, uint32_t addend = 0) {
        uint64_t carry = addend;
        for (uint32_t& limb : limbs) {
            carry += uint64_t{limb} * factor;
            limb = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
    }

    // Gives the remainder.
    uint32_t DivideBy(uint32_t divisor) {
        uint64_t rest = 0;
        for (int i = kLimbs - 1; i >= 0; --i) {
            // The rest is below the divisor before each step, so each partial quotient fits one
            // limb.
            rest = rest << 32 | limbs[i];
            if (rest == 0) continue;
            limbs[i] = static_cast<uint32_t>(rest / divisor);
            rest %= divisor;
        }
        return static_cast<uint32_t>(rest);
    }

    // `sign` is 1, or -1 to take away a number that is no larger.
    void Add(const Wide& other, int sign, int limbShift = 0) {
        int64_t carry = 0;
        for (int i = limbShift; i < kLimbs; ++i) {
            // A borrow leaves `carry` at -1: 0 - 1 stores 0xffffffff, and the signed shift hands
            // -1 to the next limb.
            carry += int64_t{limbs[i]} + sign * int64_t{other.limbs[i - limbShift]};
            limbs[i] = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
    }

    // Appends one decimal digit to a long division.
    void BringDown(uint32_t digit, const Wide& divisor, Wide& rest) {
        rest.MultiplyAdd(10, digit);
        uint32_t times = 0;
        for (; rest >= divisor; ++times) rest.Add(divisor, -1);
        MultiplyAdd(10, times);
    }

    std::string Digits() const {
        std::string text;
        Wide rest = *this;
        // Runs once even for zero, which gives "0".
        do text.insert(text.begin(), static_cast<char>('0' + rest.DivideBy(10)));
        while (!rest.IsZero());
        return text;
    }
};

Decimal::Decimal(uint64_t magnitude, bool isNegative)
    : limbs{static_cast<uint32_t>(magnitude), static_cast<uint32_t>(magnitude >> 32), 0}, negative(isNegative) {}

Decimal::Decimal(float value) : Decimal(FromReal(value, 7)) {}
Decimal::Decimal(double value) : Decimal(FromReal(value, 15)) {}

Decimal Decimal::FromReal(double value, int significantDigits) {
    // Going through text keeps the short form: 0.1f becomes 0.1, not the longer binary value
    // behind it.
    const auto parsed = std::isfinite(value) ? Parse(fmt::format("{:.{}g}", value, significantDigits)) : std::nullopt;
    if (!parsed) throw std::overflow_error(fmt::format("{} does not fit a decimal", value));
    return *parsed;
}

Decimal Decimal::Max() {
    Decimal max;
    max.limbs.fill(std::numeric_limits<uint32_t>::max());
    return max;
}

Decimal Decimal::Saturated(float value) {
    return SaturatedReal(value, 7);
}

Decimal Decimal::Saturated(double value) {
    return SaturatedReal(value, 15);
}

Decimal Decimal::SaturatedReal(double value, int significantDigits) {
    // Below the largest, 2^96 - 1, by more than rounding to any digits adds; the thin band above it counts as the end.
    constexpr double kSurelyInside = 7.9e28;
    if (std::isnan(value)) return 0;
    if (std::abs(value) < kSurelyInside) return FromReal(value, significantDigits);
    return value < 0 ? -Max() : Max();
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    constexpr int kMaxDigits = 60;
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    int scale = 0;
    // The exponent sets a first scale, to which fraction digits add: "1.25e3" is 125 at scale -3 +
    // 2 = -1, then 1250 at scale 0.
    if (const size_t mark = text.find_first_of("eE"); mark != text.npos) {
        std::string_view power = text.substr(mark + 1);
        // from_chars accepts a minus sign but no plus.
        if (power.starts_with('+')) power.remove_prefix(1);
        int16_t exponent = 0;
        const auto [end, error] = std::from_chars(power.begin(), power.end(), exponent);
        if (error != std::errc() || end != power.end()) return std::nullopt;
        scale = -exponent;
        text = text.substr(0, mark);
    }

    Wide digits;
    int count = 0;
    bool inFraction = false;
    for (const char c : text) {
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        // A second point ends up here and is refused. Leading zeros count towards the limit.
        if (c < '0' || c > '9' || ++count > kMaxDigits) return std::nullopt;
        digits.MultiplyAdd(10, c - '0');
        if (inFraction) ++scale;
    }
    if (count == 0) return std::nullopt;
    // Stops as soon as 96 bits are exceeded; Narrow then gets scale 0 and throws.
    for (; scale < 0 && digits.FitsIn(3); ++scale) digits.MultiplyAdd(10);
    try {
        return Narrow(digits, std::max(scale, 0), negative);
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

// `inexact` says that something above zero was already cut off below the last digit.
Decimal Decimal::Narrow(Wide digits, int scale, bool negative, int maxScale, bool inexact) {
    // To round 2.5 to no places, 25 drops 5 and leaves 2: a tie, so the even 2 stays. 2.51 drops 1
    // first, which sets `inexact`, so the 5 after it rounds up to 3.
    while (scale > maxScale || !digits.FitsIn(3)) {
        uint32_t dropped = 0;
        while (scale > maxScale || !digits.FitsIn(3)) {
            // Only digits behind the point can go; dropping one before it would make the value ten
            // times smaller.
            if (scale == 0) throw std::overflow_error("decimal overflow");
            inexact |= dropped != 0;
            dropped = digits.DivideBy(10);
            --scale;
        }
        // Rounding up can carry out of 96 bits, hence the outer loop.
        if (dropped > 5 || (dropped == 5 && (inexact || digits.limbs[0] % 2 == 1))) digits.MultiplyAdd(1, 1);
    }
    Decimal result;
    std::copy_n(digits.limbs.begin(), 3, result.limbs.begin());
    result.scale = static_cast<uint8_t>(scale);
    // Tested after rounding, so a tiny negative number that became zero loses its sign.
    result.negative = negative && !digits.IsZero();
    return result;
}

// Gives the digits as they stand at another scale. A lower one cuts towards zero: 1.99 at scale 0
// is 1.
Decimal::Wide Decimal::Widen(int toScale) const {
    Wide wide;
    std::ranges::copy(limbs, wide.limbs.begin());
    for (int i = scale; i < toScale; ++i) wide.MultiplyAdd(10);
    for (int i = toScale; i < scale; ++i) wide.DivideBy(10);
    return wide;
}

float Decimal::ToFloat() const {
    return static_cast<float>(ToDouble());
}

double Decimal::ToDouble() const {
    const double digits = std::ldexp(limbs[2], 64) + static_cast<double>(uint64_t{limbs[1]} << 32 | limbs[0]);
    return (negative ? -digits : digits) / std::pow(10.0, scale);
}

int Decimal::ToInt() const {
    return static_cast<int>(
        std::clamp<int64_t>(ToInt64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int64_t Decimal::ToInt64() const {
    using Limits = std::numeric_limits<int64_t>;
    const Wide whole = Widen(0);
    const uint64_t magnitude = uint64_t{whole.limbs[1]} << 32 | whole.limbs[0];
    // -2^63 lands here too, and the minimum is its exact value.
    if (!whole.FitsIn(2) || magnitude > Limits::max()) return negative ? Limits::min() : Limits::max();
    return negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
}

std::string Decimal::ToString() const {
    std::string text = Widen(scale).Digits();
    // Keeps a digit before the point: 5 at scale 2 becomes "005", then "0.05".
    if (text.size() <= scale) text.insert(0, scale + 1 - text.size(), '0');
    if (scale > 0) text.insert(text.size() - scale, ".");
    return negative ? "-" + text : text;
}

Decimal Decimal::Truncate() const {
    return Narrow(Widen(0), 0, negative);
}

Decimal Decimal::Floor() const {
    const Decimal whole = Truncate();
    // Truncating raises a negative fraction: -1.5 becomes -1, which is too high, so the result is
    // -2.
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::Round(int places) const {
    // More places than the number has leave it unchanged.
    return Narrow(Widen(scale), scale, negative, std::clamp(places, 0, kMaxScale));
}

Decimal Decimal::operator-() const {
    // Narrow keeps the negation of zero unsigned.
    return Narrow(Widen(scale), scale, !negative);
}

// Magnitudes are added when the signs agree. Otherwise the smaller is taken from the larger, as
// Wide has no negatives, and the larger gives the sign: 1.5 + -2.25 is 225 - 150 = 75 at scale 2,
// so -0.75.
Decimal operator+(const Decimal& a, const Decimal& b) {
    const int scale = std::max(a.scale, b.scale);
    Decimal::Wide larger = a.Widen(scale), smaller = b.Widen(scale);
    const bool swapped = larger < smaller;
    if (swapped) std::swap(larger, smaller);
    larger.Add(smaller, a.negative == b.negative ? 1 : -1);
    return Decimal::Narrow(larger, scale, swapped ? b.negative : a.negative);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
    Decimal::Wide product;
    // Long multiplication with a row for each limb of `b`, shifted by its place. The scales add up
    // to 56 at most, which Narrow brings back to 28.
    for (int i = 0; i < 3; ++i) {
        Decimal::Wide row = a.Widen(a.scale);
        row.MultiplyAdd(b.limbs[i]);
        product.Add(row, 1, i);
    }
    return Decimal::Narrow(product, a.scale + b.scale, a.negative != b.negative);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
    const Decimal::Wide divisor = b.Widen(b.scale);
    if (divisor.IsZero()) throw std::domain_error("decimal division by zero");
    int scale = std::max(a.scale - b.scale, 0);
    Decimal::Wide quotient, rest;
    // With `a` widened this far, the whole-number quotient comes out at exactly `scale`.
    for (const char digit : a.Widen(scale + b.scale).Digits()) quotient.BringDown(digit - '0', divisor, rest);
    // Go one digit beyond what fits, for Narrow to round on.
    for (; !rest.IsZero() && scale <= Decimal::kMaxScale && (quotient.FitsIn(3) || scale == 0); ++scale)
        quotient.BringDown(0, divisor, rest);
    // A remainder tells Narrow that a final 5 is more than a tie.
    return Decimal::Narrow(quotient, scale, a.negative != b.negative, Decimal::kMaxScale, !rest.IsZero());
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // false sorts before true, so the swapped operands make the negative number the lesser.
    if (a.negative != b.negative) return b.negative <=> a.negative;
    const int scale = std::max(a.scale, b.scale);
    // Of two negatives, the one with the larger magnitude is less.
    return a.negative ? b.Widen(scale) <=> a.Widen(scale) : a.Widen(scale) <=> b.Widen(scale);
}

}  // namespace ember
