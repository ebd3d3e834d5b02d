#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/dungeon/dungeon_model.h"
#include "platform/dungeon/marker.h"

namespace ember {

struct CityConfig {
    Vec2 cellSize{6, 6};
    IVec2 cells{15, 15};
    int minBlock = 2;
    int maxBlock = 4;
};

// Blocks of houses between straight roads, on level ground.
class CityModel : public DungeonModel {
public:
    CityModel(const CityConfig& config, std::uint32_t seed);

    Vec2 CellSize() const { return config.cellSize; }
    bool IsRoad(IVec2 cell) const { return roadColumns[cell.x] || roadRows[cell.y]; }

    Bounds FloorBounds() const override;
    // "Ground" in the middle of each road cell, "House" in every other.
    std::vector<Marker> EmitMarkers() const override;

private:
    CityConfig config;
    std::vector<bool> roadColumns;
    std::vector<bool> roadRows;
};

}  // namespace ember
