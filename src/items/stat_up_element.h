#pragma once

#include <string>

#include "platform/core/decimal.h"

namespace ember {

// One gain of a level-up, waiting for its toast.
struct StatUpElement {
    std::string strTitle;  // finished text
    bool bIncrease = true;
    Decimal nNumber;
    // Where given, the title is this key's text with a capital, so that it follows a change of language.
    const char* titleKey = nullptr;
};

}  // namespace ember
