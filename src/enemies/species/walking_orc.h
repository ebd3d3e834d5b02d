#pragma once

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

// Lets the stick walk a monster's model about, for trying out its clips. It is no enemy, and no level uses it.
// The messages "Fire1" and "Jump" make it attack.
class WalkingOrc : public Component {
public:
    WalkingOrc();
    void Attack();

    float walkspeed = 5;
    float rotationDegreePerSecond = 1000;
    Ref<Entity> gamecam;  // optional; it is kept behind and above
    bool isRanged = false;
    Template projectile;  // with a body
    Ref<Entity> shootPoint;

private:
    void OnUpdate() override;
};

}  // namespace ember
