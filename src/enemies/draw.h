#pragma once

#include <vector>

#include "platform/core/random.h"

namespace ember {

// A uniform draw. An empty list throws.
template <class T>
const T& DrawFrom(const std::vector<T>& list) {
    return list.at(Random::Range(0, static_cast<int>(list.size())));
}

// The same, without putting it back.
template <class T>
T DrawOutOf(std::vector<T>& list) {
    const int index = Random::Range(0, static_cast<int>(list.size()));
    T drawn = list.at(index);
    list.erase(list.begin() + index);
    return drawn;
}

}  // namespace ember
