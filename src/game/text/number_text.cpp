/*
 * Turns numbers into display text and fills placeholders, with no regard to the system's locale.
 */
#include "game/text/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace ember {

std::string ThousandCommaText(std::int64_t number) {
    std::string text = std::to_string(number);
    // Skips the minus sign: -123456 becomes "-123,456", not "-,123,456".
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

// With one decimal, 0.35f scales to 3.4999999, reads as 3.5, rounds to 4 and gives "0.4".
std::string FixedText(float number, int decimals) {
    // Through seven significant digits, so that 0.35f, which is a hair below 0.35, rounds as it reads.
    const double scaled = std::stod(fmt::format("{:.7g}", static_cast<double>(number) * std::pow(10.0, decimals)));
    return fmt::format("{:.{}f}", std::round(scaled) / std::pow(10.0, decimals), decimals);
}

std::string FormatText(std::string text, std::string_view argument) {
    constexpr std::string_view kPlaceholder = "{0}";
    // Continues behind the inserted argument, so a "{0}" inside it stays as it is.
    for (size_t at = 0; (at = text.find(kPlaceholder, at)) != std::string::npos; at += argument.size()) {
        text.replace(at, kPlaceholder.size(), argument);
    }
    return text;
}

}  // namespace ember
