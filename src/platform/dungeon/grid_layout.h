#pragma once

#include <cstdint>

#include "platform/dungeon/grid_model.h"

namespace ember {

// Grows rooms from one another along straight corridors, then closes some loops. Every room is reachable, and the
// same settings and seed always give the same model.
GridModel LayOutGrid(const GridConfig& config, std::uint32_t seed);

}  // namespace ember
