#pragma once

#include <span>
#include <vector>

namespace ember {

// The last stage of the mix: turns it down ahead of a peak, so that no sample comes within a decibel of full scale
// however many sounds meet, and back up slowly afterwards. Everything comes out two milliseconds late.
class Limiter {
public:
    static constexpr float kCeiling = 0.891f;  // -1 dB

    explicit Limiter(int channels = 2);
    // Interleaved samples of whole frames, in place.
    void Process(std::span<float> samples);

private:
    int channels;
    // Rings over the last frames, `next` at the oldest: the frames waiting to go out, the gain that each of them
    // wanted, and the gain that the limiter held at each.
    std::vector<float> waiting;
    std::vector<float> wanted;
    std::vector<float> held;
    size_t next = 0;
    float gain = 1;
    double heldSum = 0;
};

}  // namespace ember
