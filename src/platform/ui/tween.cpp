/*
 * Moves a progress value between 0 and 1 in real time and turns it into a look. Open and Close set
 * only the direction, OnUpdate does the moving, and Adjust reads the result.
 */
#include "platform/ui/tween.h"

#include "platform/scene/time.h"

namespace ember::ui {
namespace {

// Fast at first, and a little past the end before it settles.
float Overshoot(float t) {
    // Gives 0 at t = 0 and 1 at t = 1, with a peak of about 1.05 near t = 0.64.
    const float left = t - 1;
    return 1 + left * left * (2.2f * left + 1.2f);
}

}  // namespace

void Tween::Open() {
    GetEntity().SetActive(true);
    open = true;
}

void Tween::Close() {
    open = false;
}

void Tween::Snap(bool opened) {
    open = opened;
    progress = opened ? 1 : 0;
}

void Tween::OnEnable() {
    if (opensOnEnable) open = true;
}

void Tween::OnUpdate() {
    const float before = progress;
    progress = MoveTowards(progress, open ? 1 : 0, Time::RealDelta() / seconds);
    // Acts only in the update that arrives at 0, not on an object that was closed already.
    if (deactivatesWhenClosed && before > 0 && progress == 0) GetEntity().SetActive(false);
}

void Tween::Adjust(Look& look) const {
    if (!open) look.touchable = false;
    if (progress == 1) return;
    const float closedness = 1 - Overshoot(progress);
    // The fade is complete at half the progress, while shift and scale are still settling.
    look.tint.a *= Clamp01(progress * 2);
    look.shift += closedShift * closedness;
    look.scale *= 1 + (closedScale - 1) * closedness;
}

}  // namespace ember::ui
