#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ember {

// 1234567 gives "1,234,567", 0 gives "0".
std::string ThousandCommaText(std::int64_t number);

// A fixed count of decimals, halves rounded away from zero: 2.25 with one decimal gives "2.3".
std::string FixedText(float number, int decimals = 1);

// `text` with every "{0}" replaced by `argument`.
std::string FormatText(std::string text, std::string_view argument);

}  // namespace ember
