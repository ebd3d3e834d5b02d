#pragma once

#include "platform/scene/component.h"

namespace ember {

// The combat drone that the fifth item set grants.
class DroneBase : public Component {
public:
    void Summon();
    void UnSummon();
};

}  // namespace ember
