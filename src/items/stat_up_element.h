#pragma once

#include <string>

#include "platform/core/decimal.h"

namespace ember {

// One gain of a level-up, waiting for its toast.
struct StatUpElement {
    std::string strTitle;  // finished text
    bool bIncrease = true;
    Decimal nNumber;
};

}  // namespace ember
