#pragma once

#include "platform/scene/component.h"

namespace ember {

class Collider;

// A melee hit area that reaches all around its owner while the owner plays its spin, and only ahead otherwise: each
// time the area opens, the owner's animation code chooses. The spin's ring shows the same reach.
class WhirlReach : public Component {
public:
    void OnEnable() override;

    int spinCode = 0;  // the animator's "state" of the spin
    Ref<Collider> ahead, around;
};

}  // namespace ember
