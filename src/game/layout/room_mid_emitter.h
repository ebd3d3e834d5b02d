#pragma once

#include "platform/dungeon/dungeon.h"

namespace ember {

// Marks the middle of every cell's floor: "RoomCenter" or "CorridorCenter".
class RoomMidEmitter : public MarkerEmitter {
public:
    void EmitMarkers(Dungeon& builder) override;
};

}  // namespace ember
