/*
 * Keeps a clip's events sorted by time, and works out a pose by blending the two rows of frames
 * around a moment.
 */
#include "platform/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace ember {

void Clip::AddEvent(ClipEvent event) {
    const auto later = std::ranges::upper_bound(events, event.time, {}, &ClipEvent::time);
    events.insert(later, std::move(event));
}

void Clip::Sample(float time, std::vector<BonePose>& poses) const {
    poses.resize(bones.size());
    if (frames.empty()) return;

    const size_t last = frames.size() / bones.size() - 1;
    // Five rows over 1 second put time 0.3 at 1.2: row 1 blended with row 2 by 0.2.
    const float along = (loops ? std::fmod(time, length) : std::min(time, length)) / length * static_cast<float>(last);
    const size_t row = std::min(static_cast<size_t>(along), last);
    const BonePose* from = &frames[row * bones.size()];
    // On the last row it blends with itself instead of reading past the end.
    const BonePose* to = &frames[std::min(row + 1, last) * bones.size()];
    for (size_t i = 0; i < poses.size(); ++i) poses[i] = Blend(from[i], to[i], along - static_cast<float>(row));
}

}  // namespace ember
