/*
 * Marks whole columns and rows of cells as roads, then emits one marker per cell, a cell being
 * road if its column or its row is.
 */
#include "platform/dungeon/city_layout.h"

#include "platform/dungeon/random_stream.h"

namespace ember {

CityModel::CityModel(const CityConfig& config, std::uint32_t seed)
    : config(config), roadColumns(config.cells.x), roadRows(config.cells.y) {
    RandomStream random(seed);
    for (std::vector<bool>* roads : {&roadColumns, &roadRows}) {
        // The first line is a road. With the default sizes, a roll of 3 there puts the next road
        // at 4, leaving cells 1 to 3 for houses.
        for (int i = 0; i < std::ssize(*roads); i += 1 + random.Between(config.minBlock, config.maxBlock)) {
            (*roads)[i] = true;
        }
    }
}

Bounds CityModel::FloorBounds() const {
    const Vec2 size = Vec2(config.cells) * config.cellSize;
    return {kZero, {size.x, 0, size.y}};
}

std::vector<Marker> CityModel::EmitMarkers() const {
    std::vector<Marker> markers;
    for (GridVector cell : TilesOf({{}, {config.cells.x, 1, config.cells.y}})) {
        // Cell 2 at size 6 has its middle at 15.
        const Vec2 middle = (Vec2(cell.x, cell.z) + 0.5f) * config.cellSize;
        markers.push_back({IsRoad({cell.x, cell.z}) ? "Ground" : "House",
                           ComposeMatrix({middle.x, 0, middle.y}, kNoRotation, kOne), cell});
    }
    return markers;
}

}  // namespace ember
