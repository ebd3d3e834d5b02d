#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace ember {

inline constexpr int kEscortGridSize = 24;

// Places around a leader: rows of five, 1.5 apart, starting ahead of it. The leader's own row steps over the centre.
std::vector<Vec3> EscortGrid(int count = kEscortGridSize);

// Where a junior can stand near that point. None is logged, and makes the escort smaller.
std::optional<Vec3> EscortPlace(Vec3 point);

}  // namespace ember
