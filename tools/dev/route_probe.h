#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace ember {

// The monsters of the built floor that lie beside the walk from the start to the keeper's room. A player who walks
// there meets them; the rest wait in side rooms and loops that only a search finds.
struct WayTally {
    int foes = 0;    // every monster that the step bar counts, a champion's juniors and a unique's escort too
    int onWay = 0;   // of those, the ones within `within` metres of the walk
    int needed = 0;  // the steps that call the keeper
    float walk = 0;  // metres from the start to the keeper's room
};

// With `list`, each group's place and distance go to standard error.
WayTally TallyTheWay(float within, bool list = false);

// A way out of the room that the hero starts in, as the picture shows it now.
struct StartExit {
    Vec3 world{0};
    Vec2 pixel{0};  // from the picture's top left
    bool onScreen = false;
    std::string under;      // the name of the control or panel drawn over it, if any
    std::string headUnder;  // the control or readout over it or over the head of its arch, if any
};

// Throws DriverError on a floor without a start room.
std::vector<StartExit> StartRoomExits();

// The way on out of one room of the walk from the start to the keeper's room, seen from a step inside the door the
// walk came in by and from the room's middle.
struct WayOn {
    int room = 0;
    Vec3 middle{0};
    StartExit door;
    std::string from;  // "the door in" or "the middle"
};

class Driver;
// Moves the hero from room to room along the walk. Throws DriverError on a floor without a start room.
std::vector<WayOn> WaysOn(Driver& driver);

}  // namespace ember
