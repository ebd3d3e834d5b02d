#pragma once

#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/core/random.h"

namespace ember {

// A uniform draw from a vector or an array, with the rolls that decide play. An empty list throws.
template <class List>
decltype(auto) DrawFrom(const List& list) {
    const int count = static_cast<int>(std::size(list));
    if (count == 0) throw std::out_of_range("drew from an empty list");
    return list[Random::Range(0, count)];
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
