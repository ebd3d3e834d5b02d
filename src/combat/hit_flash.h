#pragma once

#include <algorithm>

namespace ember {

// A flash begun this soon after the last one shows only that share of its strength, so that a stream of blows
// flickers over a body instead of holding it in a pale wash, and a blow after a pause shows in full. The hero and the
// monsters share it: a hero washed red in full under each of a pack's blows turned into one of the pack.
inline constexpr float kFlashRecoverSeconds = 0.5f;
inline constexpr float kFaintestFlash = 0.3f;

// The share of its strength that a flash shows, begun that many scaled seconds after the last.
inline float FlashShareAfter(float seconds) {
    return std::clamp(seconds / kFlashRecoverSeconds, kFaintestFlash, 1.0f);
}

}  // namespace ember
