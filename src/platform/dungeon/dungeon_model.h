#pragma once

#include <vector>

#include "platform/core/math.h"

namespace ember {

struct Marker;

// What a layout produced, before any of it is dressed. Rules and listeners cast it to the kind they understand.
class DungeonModel {
public:
    virtual ~DungeonModel() = default;

    // Around all that can be walked on, in grid-scaled space.
    virtual Bounds FloorBounds() const = 0;
    virtual std::vector<Marker> EmitMarkers() const = 0;
};

}  // namespace ember
