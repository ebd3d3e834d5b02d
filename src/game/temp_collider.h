#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace ember {

// Marks its entity's collider as needed only while the level is built.
class TempCollider : public Component {
public:
    void OnCreate() override;
};

// A temporary trigger around a level mesh, by which the lights that are baked into it find it.
void AddLightCatcher(Entity& object, const Bounds& meshBounds);

}  // namespace ember
