#pragma once

#include <algorithm>
#include <vector>

namespace ember {

// Blends between values that are spaced evenly from 0 to 1. There must be at least one.
template <class T>
T SampleKeys(const std::vector<T>& keys, float at) {
    const float place = std::clamp(at, 0.0f, 1.0f) * (keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const float onward = place - index;
    return keys[index] * (1 - onward) + keys[std::min(index + 1, keys.size() - 1)] * onward;
}

}  // namespace ember
