#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ember {

// A 96-bit integer over a power of ten from 0 to 28. Results that need more digits are rounded
// half to even; those too large throw std::overflow_error, and division by zero std::domain_error.
class Decimal {
public:
    Decimal() = default;
    template <std::integral Integer>
    Decimal(Integer value)
        : Decimal(value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value), value < 0) {}
    // Keeps 7 significant digits.
    explicit Decimal(float value);
    // Keeps 15 significant digits.
    explicit Decimal(double value);
    // "-12.5" or "1.25e3".
    static std::optional<Decimal> Parse(std::string_view text);
    static Decimal Max();
    // As the constructors inside the range; beyond it, infinities too, the largest of the value's sign, and NaN is
    // zero. For figures that a game may multiply past any range.
    static Decimal Saturated(float value);
    static Decimal Saturated(double value);

    float ToFloat() const;
    double ToDouble() const;
    // Truncate and saturate.
    int ToInt() const;
    int64_t ToInt64() const;
    // Every digit, with trailing zeros as computed.
    std::string ToString() const;

    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Abs() const { return negative ? -*this : *this; }
    // Halves go to the even neighbour.
    Decimal Round(int places = 0) const;

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }
    Decimal& operator*=(const Decimal& other) { return *this = *this * other; }
    Decimal& operator/=(const Decimal& other) { return *this = *this / other; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

private:
    struct Wide;
    static constexpr int kMaxScale = 28;
    Decimal(uint64_t magnitude, bool isNegative);
    static Decimal Narrow(Wide digits, int scale, bool negative, int maxScale = kMaxScale, bool inexact = false);
    static Decimal FromReal(double value, int significantDigits);
    static Decimal SaturatedReal(double value, int significantDigits);
    Wide Widen(int toScale) const;

    std::array<uint32_t, 3> limbs{};  // Least significant first.
    uint8_t scale = 0;
    bool negative = false;  // Never set for zero.
};

}  // namespace ember
