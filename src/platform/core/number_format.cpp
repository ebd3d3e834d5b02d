/*
 * Turns numbers into text by a pattern and reads them back. The FormatNumber overloads lead to the
 * Decimal one, which edits the value's digits as a string, guided by the Picture that ReadPicture
 * makes of the pattern; real numbers too large for that go to fmt instead. Parsing runs through
 * ParseWhole, which ReadPicture also reaches, by way of ParseInt, for the count after a letter.
 */
#include "platform/core/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ember {
namespace {

// The defaults serve an empty pattern: at least one whole digit, and no trailing zeros.
struct Picture {
    size_t minWhole = 1;
    size_t minPlaces = 0;
    size_t maxPlaces = 28;
    bool grouped = false;
};

Picture ReadPicture(std::string_view pattern) {
    if (pattern.empty()) return {};
    const char letter = static_cast<char>(std::toupper(pattern.front()));
    if (letter == 'D' || letter == 'F' || letter == 'N') {
        // A missing or unreadable count falls back, so "F" works as "F2" and "D" as "D1".
        const size_t count = ParseInt(pattern.substr(1)).value_or(letter == 'D' ? 1 : 2);
        return letter == 'D' ? Picture{count, 0, 0, false} : Picture{1, count, count, letter == 'N'};
    }
    // Without a point both cuts land at the end, so `places` is empty and the number rounds to a
    // whole one.
    const size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view whole = pattern.substr(0, point),
                           places = pattern.substr(std::min(point + 1, pattern.size()));
    const auto zeros = [](std::string_view text) { return static_cast<size_t>(std::ranges::count(text, '0')); };
    // "#,##0.0#" gives at least one whole digit, one to two places, and grouping.
    return {zeros(whole), zeros(places), places.size(), whole.find(',') != whole.npos};
}

// The carry may lengthen the text: "99" becomes "100".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, "1");
}

template <class Real>
std::string FormatReal(Real value, std::string_view pattern) {
    // Not-a-number and infinity fail this comparison too, so they never reach Decimal. The fmt
    // branch ignores the pattern.
    return std::abs(value) < 7e28 ? FormatNumber(Decimal(value), pattern) : fmt::format("{:g}", value);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars accepts no plus sign. "+-5" keeps its plus, and so fails instead of reading as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::string FormatNumber(const Decimal& value, std::string_view pattern) {
    const Picture picture = ReadPicture(pattern);
    std::string digits = value.Abs().ToString();
    size_t placeCount = 0;
    if (const size_t point = digits.find('.'); point != digits.npos) {
        // With the point gone, a carry can run from the places into the whole part: 9.99 with "F1"
        // is cut from "999" to "99", rounds up to "100" and splits into "10" and "0".
        digits.erase(point, 1);
        placeCount = std::min(digits.size() - point, picture.maxPlaces);
        const size_t kept = point + placeCount;
        const bool roundUp = kept < digits.size() && digits[kept] >= '5';
        digits.resize(kept);
        if (roundUp) AddOne(digits);
    }
    // Judged after rounding, so -0.04 with "F1" reads "0.0" without a sign.
    const bool negative = value < 0 && digits.find_first_not_of('0') != digits.npos;

    std::string whole = digits.substr(0, digits.size() - placeCount), places = digits.substr(whole.size());
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < picture.minWhole) whole.insert(0, picture.minWhole - whole.size(), '0');
    // Goes from right to left, so a new comma does not shift the positions still to come.
    if (picture.grouped)
        for (size_t at = whole.size(); at > 3;) whole.insert(at -= 3, ",");
    places.resize(std::max(places.find_last_not_of('0') + 1, picture.minPlaces), '0');
    return (negative ? "-" : "") + whole + (places.empty() ? "" : ".") + places;
}

std::string FormatNumber(int value, std::string_view pattern) {
    return FormatNumber(Decimal(value), pattern);
}
std::string FormatNumber(int64_t value, std::string_view pattern) {
    return FormatNumber(Decimal(value), pattern);
}
std::string FormatNumber(float value, std::string_view pattern) {
    return FormatReal(value, pattern);
}
std::string FormatNumber(double value, std::string_view pattern) {
    return FormatReal(value, pattern);
}

std::string FillText(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string filled;
    for (size_t at = 0; at < text.size(); ++at) {
        const bool isGap = text[at] == '{' && at + 2 < text.size() && text[at + 2] == '}';
        // The argument count stands for "no gap". A character below '0' wraps to a huge index,
        // which also fails the test below.
        const size_t index = isGap ? static_cast<size_t>(text[at + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            filled += arguments.begin()[index];
            at += 2;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    // from_chars also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace ember
