/*
 * Moves a rig and its camera node each frame: both are blended from a noted pose to one goal, or
 * the rig copies the target's position. GoingTarget notes the pose and starts the blend. Once
 * there, the pair holds at the goal until PlayerTarget clears the flag and puts the node back.
 */
#include "game/top_camera.h"

#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

namespace ember {

void TopCamera::OnStart() {
    target = FindEntityWithTag("Player");
    InitCamLocalPos = CamNode->LocalPosition();
}

void TopCamera::GoingTarget(Vec3 goal) {
    Lootat = goal;
    fAccumTime = 0;
    // Has to run before the flag is raised, since NoneTarget notes the local position only while
    // no glide is on.
    NoneTarget();
    bGoingTarget = true;
}

void TopCamera::NoneTarget() {
    InitCamPos = CamNode->Position();
    initPos = Position();
    // In mid-glide the node is not where it belongs, and that must not be what is restored.
    if (!bGoingTarget) InitCamLocalPos = CamNode->LocalPosition();
}

void TopCamera::PlayerTarget() {
    bGoingTarget = false;
    if (target) GetEntity().SetLocalPosition(target->Position());
    CamNode->SetLocalPosition(InitCamLocalPos);
}

void TopCamera::OnLateUpdate() {
    constexpr float kGlideSeconds = 2;
    if (bGoingTarget) {
        // Progress goes from 0 to 1 in two seconds, so a frame of 0.1 s adds 0.05.
        fAccumTime = std::min(fAccumTime + Time::Delta() / kGlideSeconds, 1.0f);
        GetEntity().SetLocalPosition(Lerp(initPos, Lootat, LootAtCurve.Evaluate(fAccumTime)));
        CamNode->SetPosition(Lerp(InitCamPos, Lootat, goingCurve.Evaluate(fAccumTime)));
    } else if (target) {
        GetEntity().SetLocalPosition(target->Position());
    }
}

}  // namespace ember
