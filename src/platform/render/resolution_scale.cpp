#include "platform/render/resolution_scale.h"

#include <algorithm>

namespace ember {
namespace {

// From full to the lowest in 24 steps.
constexpr float kStep = (1 - ResolutionScale::kLowest) / 24;
// About the last 30 frames: a run of slow or quick frames in an even load moves nothing.
constexpr float kSettling = 0.03f;
// About the last 10 frames, to notice a load far from the budget.
constexpr float kRecent = 0.1f;
// A step up is taken only if the frame would still be this far inside the budget: between it and the budget the scale
// holds.
constexpr float kRaiseWithin = 0.85f;
// Frames after a step in which the scale holds, unless the frames are far from the budget.
constexpr int kHold = 8;
// Recent frames this far over the budget, or a full picture this far inside it, step every frame.
constexpr float kFarOver = 1.4f;
constexpr float kFarUnder = 0.7f;

}  // namespace

float ResolutionScale::FullWorld(float frame) const {
    const float world = scale < 1 ? std::max(frame - copy, 0.0f) : frame;
    return world / (scale * scale);
}

float ResolutionScale::Predicted(float frame, float share) const {
    return FullWorld(frame) * share * share + (share < 1 ? copy : 0);
}

void ResolutionScale::StepTo(float share, bool far) {
    // The frames to come are judged from what the new scale should cost, not from frames drawn at the old one.
    settled = Predicted(settled, share);
    recent = Predicted(recent, share);
    scale = share;
    hold = far ? 0 : kHold;
}

void ResolutionScale::Drew(float milliseconds) {
    const auto follow = [&](float& average, float smoothing) {
        average = average == 0 ? milliseconds : average + (milliseconds - average) * smoothing;
    };
    follow(settled, kSettling);
    follow(recent, kRecent);
    // A load far from the budget is followed at once; near it the long average decides, and each step is held a while.
    const bool farOver = scale > kLowest && recent > kBudgetMs * kFarOver;
    const bool farUnder = scale < 1 && FullWorld(recent) < kBudgetMs * kFarUnder;
    if (farOver || farUnder) hold = 0;
    if (hold > 0) {
        --hold;
        return;
    }
    const float larger = std::min(scale + kStep, 1.0f);
    // Once the full picture fits, the way back to it is taken even though the copy makes the steps on the way dearer.
    const bool fullFits = scale < 1 && FullWorld(settled) < kBudgetMs * kRaiseWithin;
    if (farOver || (settled > kBudgetMs && scale > kLowest && !fullFits)) {
        StepTo(std::max(scale - kStep, kLowest), farOver);
    } else if (farUnder || fullFits || (scale < 1 && Predicted(settled, larger) < kBudgetMs * kRaiseWithin)) {
        StepTo(larger, farUnder);
    }
}

}  // namespace ember
