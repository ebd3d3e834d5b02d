/*
 * Lays out an escort's places around its leader and looks for standing room near a place.
 */
#include "enemies/escort_grid.h"

#include "enemies/surroundings.h"
#include "platform/core/log.h"

namespace ember {

std::vector<Vec3> EscortGrid(int count) {
    constexpr float kSpacing = 1.5f;
    std::vector<Vec3> offsets;
    for (int i = 0; i < count; ++i) {
        const int row = 2 - i / 5;
        int column = i % 5 - 2;
        // Place 12 would be the centre and moves to column 1; 13 and 14 shift along to 2 and 3.
        if (row == 0 && column >= 0) ++column;
        offsets.push_back(Vec3(column, 0, row) * kSpacing);
    }
    return offsets;
}

std::optional<Vec3> EscortPlace(Vec3 point) {
    const auto place = GetValidPointOnNavMesh(point);
    if (!place) Log::Debug("몬스터 젠 안됨(챔프)");
    return place;
}

}  // namespace ember
