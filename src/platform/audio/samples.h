#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ember {

inline constexpr int kSampleRate = 32000;

// Sound from -1 to 1, channels interleaved.
struct Samples {
    int channels = 1;
    std::vector<float> values;

    float Peak() const;
    // In decibels below full scale: the mean power of its loudest stretch of that many seconds.
    float Loudness(float windowSeconds) const;
    // Scales it to that loudness, or as near as it can come without clipping.
    void Normalise(float decibels, float windowSeconds);
    // Lays everything after `frames` over the beginning, so that what rings on is heard in the next round.
    void WrapAround(size_t frames);
};

float DecibelsToGain(float decibels);

// 16-bit WAV files, as the build bakes them.
std::string EncodeWav(const Samples& samples);
struct WavView {
    int channels;
    std::string_view pcm;
};
std::optional<WavView> ViewWav(std::string_view file);

}  // namespace ember
