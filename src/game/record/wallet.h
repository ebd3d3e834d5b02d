#pragma once

#include "platform/core/math.h"

namespace ember {

// Adds to one of the record's currencies. A full balance stays full and does not wrap into a debt.
inline void Credit(int& balance, int amount) {
    balance = ToInt(static_cast<double>(balance) + amount);
}

}  // namespace ember
