#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ember {

// Scales a picture of 8-bit RGBA up by bilinear filtering, as a texture read between its texels
// does, with the first and last pixel centres of the result on those of the source. The rows are shared among a few
// threads of its own in small bands, taken by whichever is free, so that one the system wakes late holds up the picture
// little: on a software rasteriser this is quicker than the driver's filtered copy, at about a nanosecond a pixel,
// while the rasteriser's threads have nothing else to do.
class PictureScaler {
public:
    explicit PictureScaler(int threads);
    ~PictureScaler();
    PictureScaler(const PictureScaler&) = delete;
    PictureScaler& operator=(const PictureScaler&) = delete;

    // A run of the result's rows, from `first` up to `end`.
    using Rows = std::function<void(int first, int end)>;
    // `from` holds `fromHeight` rows of `fromWidth` pixels, `to` room for `toHeight` rows of `toWidth`. `done` is told,
    // on the calling thread, of each run of finished rows from the first, so that they can be sent on while the rest
    // are scaled; all are finished when this returns.
    void Scale(const std::uint8_t* from, int fromWidth, int fromHeight, std::uint8_t* to, int toWidth, int toHeight,
               const Rows& done = {});
    int Threads() const { return static_cast<int>(lines.size()); }

private:
    // A pixel of the result reads `index` and the one after it, the latter weighing `weight` of 256.
    struct Tap {
        int index;
        int weight;
    };
    static void PlaceTaps(std::vector<Tap>& taps, int from, int to);
    void Work(int worker);
    void ScaleBand(int worker, int band);
    void ScaleAcross(int row, std::uint16_t* out) const;
    void Blend(const std::uint16_t* lower, const std::uint16_t* upper, int weight, std::uint8_t* out) const;

    const std::uint8_t* from = nullptr;
    std::uint8_t* to = nullptr;
    int fromWidth = 0;
    int fromHeight = 0;
    int toWidth = 0;
    std::vector<Tap> columns;
    // Each column's weights for the four channels of its texel, then of the next.
    std::vector<std::array<std::int16_t, 8>> columnWeights;
    std::vector<Tap> rows;
    // Two source rows scaled across, in 256ths of a level, for each thread.
    std::vector<std::vector<std::uint16_t>> lines;

    std::mutex lock;
    std::condition_variable started;
    std::condition_variable finished;
    int round = 0;
    // Helpers that have not yet found every band of the picture taken.
    int busy = 0;
    int bandRows = 1;
    int bands = 0;
    int nextBand = 0;
    std::vector<bool> bandDone;
    bool stopping = false;
    std::vector<std::thread> helpers;
};

}  // namespace ember
