/*
 * Builds repeatable patterns by hashing grid corners or cells, so equal input gives an equal value
 * and nothing is stored. The two tiling patterns wrap their grid indices so that opposite edges of
 * the unit square meet, while Waver blends between whole steps of t.
 */
#include "platform/render/noise.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

// The second remainder serves negative indices: with a period of 8, -1 first gives -1, then 7.
std::uint32_t Wrap(int index, int period) {
    return static_cast<std::uint32_t>((index % period + period) % period);
}

// Its slope is zero at 0 and 1, so neighbouring grid squares join without a crease.
float Ease(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

float TilingNoise(float u, float v, int columns, int rows) {
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    const float x = u * columns, y = v * rows;
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    const auto at = [&](int dx, int dy) {
        return HashToUnit(Wrap(column + dx, columns) + columns * 977u, Wrap(row + dy, rows));
    };
    const float across = Ease(x - column);
    return std::lerp(std::lerp(at(0, 0), at(1, 0), across), std::lerp(at(0, 1), at(1, 1), across), Ease(y - row));
}

float Waver(float t, std::uint32_t seed) {
    const float whole = std::floor(t);
    // Going through a signed integer keeps negative t defined: -1 becomes the largest index, and
    // adding 1 wraps it to 0.
    const auto index = static_cast<std::uint32_t>(static_cast<std::int64_t>(whole));
    return std::lerp(HashToUnit(index, seed), HashToUnit(index + 1, seed), Ease(t - whole)) * 2 - 1;
}

CellSample TilingCells(float u, float v, int count) {
    count = std::max(count, 1);
    const float x = u * count, y = v * count;
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
    float nearest = 9, second = 9, value = 0;
    for (int j = row - 1; j <= row + 1; ++j) {
        for (int i = column - 1; i <= column + 1; ++i) {
            const std::uint32_t id = Wrap(i, count) + Wrap(j, count) * count;
            const float dx = i + HashToUnit(id, 1) - x, dy = j + HashToUnit(id, 2) - y;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Must come before `nearest` changes: with 0.4 and 0.7 held, a distance of 0.3 moves
            // 0.4 into `second`.
            second = std::min(second, std::max(distance, nearest));
            if (distance < nearest) {
                nearest = distance;
                value = HashToUnit(id, 3);
            }
        }
    }
    return {value, (second - nearest) / 2};
}

}  // namespace ember
