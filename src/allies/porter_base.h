#pragma once

#include "platform/scene/component.h"

namespace ember {

// The loot porter. Dropped items know its collector by the layer "Water".
class PorterBase : public Component {
public:
    void Warp(Vec3 position);
};

}  // namespace ember
