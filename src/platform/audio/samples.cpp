/*
 * Measures and scales sound, folds a ringing tail back over a loop's start, and converts between
 * samples and 16-bit WAV. The values are handled as one interleaved run, so lengths in frames are
 * multiplied by the channels first.
 */
#include "platform/audio/samples.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ember {
namespace {

// Just under Limiter::kCeiling, so a normalised sound played alone at full gain is not turned
// down.
constexpr float kHighestPeak = 0.89f;
constexpr size_t kHeaderSize = 44;
constexpr size_t kChannelsOffset = 22;

// Lowest byte first. A negative sample arrives as a huge unsigned value whose low bytes are its
// two's complement: -1 is written as FF FF.
void AppendLittleEndian(std::string& bytes, size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
}

}  // namespace

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Samples::Peak() const {
    float peak = 0;
    for (const float value : values) peak = std::max(peak, std::abs(value));
    return peak;
}

float Samples::Loudness(float windowSeconds) const {
    const size_t window =
        std::clamp<size_t>(windowSeconds * kSampleRate * channels, 1, std::max<size_t>(values.size(), 1));
    double energy = 0, most = 1e-12;
    for (size_t i = 0; i < values.size(); ++i) {
        // A sliding sum: the newest square enters and the one that leaves the window is taken off,
        // so the cost does not grow with the window.
        energy += values[i] * values[i] - (i >= window ? values[i - window] * values[i - window] : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(10 * std::log10(most / window));
}

void Samples::Normalise(float decibels, float windowSeconds) {
    // The smaller gain wins. From -33 to -23 decibels asks for 3.16, but a peak of 0.5 allows only
    // 1.78. The floor under the peak avoids a division by zero in silence.
    const float gain =
        std::min(DecibelsToGain(decibels - Loudness(windowSeconds)), kHighestPeak / std::max(Peak(), 1e-6f));
    for (float& value : values) value *= gain;
}

void Samples::WrapAround(size_t frames) {
    const size_t count = frames * channels;
    // The remainder lets a tail longer than the loop go round several times. The loop must be at
    // least one frame long.
    for (size_t i = count; i < values.size(); ++i) values[i % count] += values[i];
    values.resize(count);
}

std::string EncodeWav(const Samples& samples) {
    const size_t size = samples.values.size() * 2, frameSize = samples.channels * 2;
    std::string file = "RIFF";
    AppendLittleEndian(file, kHeaderSize - 8 + size, 4);
    file += "WAVEfmt ";
    AppendLittleEndian(file, 16, 4);  // The size of what follows.
    AppendLittleEndian(file, 1, 2);   // Plain integers.
    AppendLittleEndian(file, samples.channels, 2);
    AppendLittleEndian(file, kSampleRate, 4);
    AppendLittleEndian(file, kSampleRate * frameSize, 4);
    AppendLittleEndian(file, frameSize, 2);
    AppendLittleEndian(file, 16, 2);
    file += "data";
    AppendLittleEndian(file, size, 4);
    for (const float value : samples.values)
        AppendLittleEndian(file, std::lround(std::clamp(value, -1.0f, 1.0f) * 32767), 2);
    return file;
}

// Expects the fixed layout that EncodeWav writes, with the data right after 44 bytes. The view
// points into the caller's bytes, which must outlive it.
std::optional<WavView> ViewWav(std::string_view file) {
    if (file.size() < kHeaderSize || !file.starts_with("RIFF")) return std::nullopt;
    return WavView{file[kChannelsOffset], file.substr(kHeaderSize)};
}

}  // namespace ember
