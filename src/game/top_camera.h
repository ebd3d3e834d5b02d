#pragma once

#include "platform/core/curve.h"
#include "platform/scene/component.h"

namespace ember {

// The camera rig. It stands where the player does, or glides into a goal.
class TopCamera : public Component {
public:
    void OnStart() override;

    void GoingTarget(Vec3 goal);
    // Notes the pose that PlayerTarget restores, without gliding.
    void NoneTarget();
    void PlayerTarget();

    Ref<Entity> target;
    Ref<Entity> CamNode;
    // Over the glide's progress: how far the camera node, and the rig, have gone.
    Curve goingCurve;
    Curve LootAtCurve;
    bool bGoingTarget = false;

private:
    void OnLateUpdate() override;

    Vec3 InitCamPos{0};
    Vec3 InitCamLocalPos{0};
    Vec3 initPos{0};
    Vec3 Lootat{0};
    float fAccumTime = 0;
};

}  // namespace ember
