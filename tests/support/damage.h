#pragma once

#include <string>

#include "platform/core/random.h"

namespace ember {

// The bytes cut short, or with a stretch lost or repeated, or with one of them changed.
inline std::string Damaged(std::string bytes, RandomSource& dice) {
    const auto below = [&](size_t count) -> size_t { return dice.Next() % count; };
    const size_t at = below(bytes.size()), length = 1 + below(40);
    switch (dice.Range(0, 4)) {
        case 0: return bytes.substr(0, at);
        case 1: return bytes.erase(at, length);
        case 2: return bytes.insert(at, bytes.substr(below(bytes.size()), length));
        default: return bytes.replace(at, 1, 1, static_cast<char>(dice.Next()));
    }
}

}  // namespace ember
