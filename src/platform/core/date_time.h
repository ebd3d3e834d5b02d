#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Moments are ticks of 100 ns since the year 1 began.
namespace ember {

// "2024-03-01"
std::string DateText(int64_t ticks);
// "2024-03-01 17:05:09"
std::string DateTimeText(int64_t ticks);
// The midnight at which that date begins.
std::optional<int64_t> ParseDate(std::string_view text);
int SecondsSinceMidnight(int64_t ticks);

}  // namespace ember
