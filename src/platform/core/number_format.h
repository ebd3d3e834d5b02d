#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/decimal.h"

// Numbers as texts and back. Nothing here follows the locale.
namespace ember {

// `pattern` is a picture such as "#,###", "0.##" or "00" ('0' always shows a digit, '#' only a significant
// one, a comma groups thousands; so "#,###" shows zero as nothing), or a letter and a count: "F1" (fixed
// places), "N0" (the same, grouped), "D2" (at least that many digits). Empty gives the significant digits.
// Halves round away from zero.
std::string FormatNumber(const Decimal& value, std::string_view pattern = {});
std::string FormatNumber(int value, std::string_view pattern = {});
std::string FormatNumber(int64_t value, std::string_view pattern = {});
// Of a float's first seven significant digits: 0.1f reads "0.1".
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(double value, std::string_view pattern = {});

// Puts the arguments in place of "{0}", "{1}"... Anything else, bad braces included, stays as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> arguments);

// The whole text, blanks around it aside, must be the number.
std::optional<int> ParseInt(std::string_view text);
// Only finite numbers.
std::optional<float> ParseFloat(std::string_view text);

}  // namespace ember
