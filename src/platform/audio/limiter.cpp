#include "platform/audio/limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/samples.h"

namespace ember {
namespace {

constexpr size_t kLookAhead = kSampleRate / 500;  // frames
constexpr float kReleaseSeconds = 0.15f;

}  // namespace

Limiter::Limiter(int channels)
    : channels(channels),
      waiting(kLookAhead * static_cast<size_t>(channels)),
      wanted(kLookAhead, 1),
      held(kLookAhead, 1),
      heldSum(kLookAhead) {}

// The gain held at a frame is at most what every frame of the look-ahead before it wanted. So the mean of the gains
// held since the oldest waiting frame came in is at most what that frame wanted, and it glides instead of jumping.
void Limiter::Process(std::span<float> samples) {
    static const float release = 1 - std::exp(-1.0f / (kReleaseSeconds * kSampleRate));
    const auto width = static_cast<size_t>(channels);
    for (size_t frame = 0; frame + width <= samples.size(); frame += width) {
        float peak = 0;
        for (size_t c = 0; c < width; ++c) peak = std::max(peak, std::abs(samples[frame + c]));
        const float wants = peak > kCeiling ? kCeiling / peak : 1;

        gain = std::min({gain + (1 - gain) * release, wants, *std::ranges::min_element(wanted)});
        heldSum += gain - held[next];
        held[next] = gain;
        // The guard against rounding in the sum keeps the promise exact.
        const float applied = std::min(static_cast<float>(heldSum / kLookAhead), wanted[next]);

        for (size_t c = 0; c < width; ++c) {
            float& slot = waiting[next * width + c];
            const float incoming = samples[frame + c];
            samples[frame + c] = slot * applied;
            slot = incoming;
        }
        wanted[next] = wants;
        next = (next + 1) % kLookAhead;
    }
}

}  // namespace ember
