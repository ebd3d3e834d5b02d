/*
 * Writes whole numbers with thousands separators by way of FormatNumber's "N0" format.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/number_format.h"

namespace ember {

// 1234567 gives "1,234,567", 0 gives "0".
inline std::string ThousandCommaText(std::int64_t number) {
    return FormatNumber(number, "N0");
}

}  // namespace ember
