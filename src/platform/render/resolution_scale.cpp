#include "platform/render/resolution_scale.h"

#include <algorithm>

namespace ember {
namespace {

// From full to the lowest in 24 frames.
constexpr float kStep = (1 - ResolutionScale::kLowest) / 24;
constexpr float kSmoothing = 0.2f;
// A step up is taken only if the frame would still be this far inside the budget, counting all of it as pixels.
constexpr float kRaiseWithin = 0.85f;

}  // namespace

void ResolutionScale::Drew(float milliseconds) {
    smoothed = smoothed == 0 ? milliseconds : smoothed + (milliseconds - smoothed) * kSmoothing;
    const float larger = std::min(scale + kStep, 1.0f);
    if (smoothed > kBudgetMs) {
        scale = std::max(scale - kStep, kLowest);
    } else if (smoothed * (larger * larger) / (scale * scale) < kBudgetMs * kRaiseWithin) {
        scale = larger;
    }
}

}  // namespace ember
