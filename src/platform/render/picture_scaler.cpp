#include "platform/render/picture_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ember {
namespace {

constexpr int kWhole = 256;
constexpr int kChannels = 4;
// Bands small enough that a helper woken late holds up the picture little, large enough that the source rows scaled
// across twice, at their edges, are few.
constexpr int kBandsPerThread = 4;
constexpr int kFewestBandRows = 8;

std::size_t Size(int count) {
    return static_cast<std::size_t>(count);
}

}  // namespace

PictureScaler::PictureScaler(int threads) : lines(Size(std::max(threads, 1))) {
    for (int worker = 1; worker < Threads(); ++worker) helpers.emplace_back([this, worker] { Work(worker); });
}

PictureScaler::~PictureScaler() {
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    started.notify_all();
    for (std::thread& helper : helpers) helper.join();
}

// Pixel i of the result lies at i * (from - 1) / (to - 1) in the source, so that both ends meet. The last one takes
// all of its weight from the texel after the one it names, which keeps every read of the next texel inside the row.
void PictureScaler::PlaceTaps(std::vector<Tap>& taps, int from, int to) {
    taps.resize(Size(to));
    const double ratio = to > 1 ? static_cast<double>(from - 1) / (to - 1) : 0;
    const int lastPair = std::max(from - 2, 0);
    for (int i = 0; i < to; ++i) {
        const double place = i * ratio;
        int index = static_cast<int>(place);
        int weight = static_cast<int>(std::lround((place - index) * kWhole));
        if (weight == kWhole) ++index, weight = 0;
        if (index > lastPair) weight = from > 1 ? kWhole : 0, index = lastPair;
        taps[Size(i)] = {index, weight};
    }
}

void PictureScaler::Scale(const std::uint8_t* source, int sourceWidth, int sourceHeight, std::uint8_t* target,
                          int targetWidth, int targetHeight, const Rows& done) {
    std::unique_lock guard(lock);
    // A helper woken late for the last picture may still be looking at its bands.
    finished.wait(guard, [&] { return busy == 0; });
    from = source;
    to = target;
    fromWidth = sourceWidth;
    fromHeight = sourceHeight;
    toWidth = targetWidth;
    PlaceTaps(columns, sourceWidth, targetWidth);
    PlaceTaps(rows, sourceHeight, targetHeight);
    columnWeights.resize(columns.size());
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const auto next = static_cast<std::int16_t>(columns[x].weight);
        const auto own = static_cast<std::int16_t>(kWhole - columns[x].weight);
        columnWeights[x] = {own, own, own, own, next, next, next, next};
    }
    bandRows = std::max(targetHeight / (Threads() * kBandsPerThread), kFewestBandRows);
    bands = (targetHeight + bandRows - 1) / bandRows;
    ++round;
    busy = Threads() - 1;
    nextBand = 0;
    bandDone.assign(Size(bands), false);
    guard.unlock();
    started.notify_all();
    guard.lock();
    // Finished rows are handed on first, since only this thread can send them; then this thread scales as a helper.
    int handed = 0;
    while (handed < bands) {
        int ready = handed;
        while (ready < bands && bandDone[Size(ready)]) ++ready;
        if (ready > handed) {
            if (done) {
                guard.unlock();
                done(handed * bandRows, std::min(ready * bandRows, targetHeight));
                guard.lock();
            }
            handed = ready;
        } else if (nextBand < bands) {
            const int band = nextBand++;
            guard.unlock();
            ScaleBand(0, band);
            guard.lock();
            bandDone[Size(band)] = true;
        } else {
            finished.wait(guard);
        }
    }
}

void PictureScaler::Work(int worker) {
    int seen = 0;
    for (;;) {
        std::unique_lock guard(lock);
        started.wait(guard, [&] { return stopping || round != seen; });
        if (stopping) return;
        seen = round;
        while (nextBand < bands) {
            const int band = nextBand++;
            guard.unlock();
            ScaleBand(worker, band);
            guard.lock();
            bandDone[Size(band)] = true;
            finished.notify_one();
        }
        --busy;
        finished.notify_one();
    }
}

// Only the source rows that a band reads are scaled across, each once, keeping the two it reads from.
void PictureScaler::ScaleBand(int worker, int band) {
    const int first = band * bandRows, end = std::min(first + bandRows, static_cast<int>(rows.size()));
    const std::size_t width = Size(toWidth) * kChannels;
    std::vector<std::uint16_t>& line = lines[Size(worker)];
    // Room for the last pixels' reads of eight channels at a time.
    line.resize(2 * width + 8);
    std::uint16_t* scaled[2] = {line.data(), line.data() + width};
    int held[2] = {-1, -1};
    for (int y = first; y < end; ++y) {
        const Tap tap = rows[Size(y)];
        const int lower = tap.index, upper = std::min(tap.index + 1, fromHeight - 1);
        if (held[0] != lower && held[1] == lower) {
            std::swap(scaled[0], scaled[1]);
            std::swap(held[0], held[1]);
        }
        if (held[0] != lower) ScaleAcross(lower, scaled[0]), held[0] = lower;
        if (held[1] != upper) ScaleAcross(upper, scaled[1]), held[1] = upper;
        Blend(scaled[0], scaled[1], tap.weight, to + Size(y) * width);
    }
}

#if defined(__SSE2__)

// Both texels of a pixel in one register: its four channels times their weights, then summed.
void PictureScaler::ScaleAcross(int row, std::uint16_t* out) const {
    const std::uint8_t* in = from + Size(row) * Size(fromWidth) * kChannels;
    const __m128i zero = _mm_setzero_si128();
    const auto load = [&](int index) {
        // A single texel's row has no next one: the weights give it nothing.
        if (fromWidth == 1) {
            int texel = 0;
            std::memcpy(&texel, in, sizeof texel);
            return _mm_cvtsi32_si128(texel);
        }
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + Size(index) * kChannels));
    };
    for (int x = 0; x < toWidth; ++x) {
        const __m128i pair = _mm_unpacklo_epi8(load(columns[Size(x)].index), zero);
        const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i*>(columnWeights[Size(x)].data()));
        const __m128i weighted = _mm_mullo_epi16(pair, weights);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + Size(x) * kChannels),
                         _mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)));
    }
}

// The rows' weights go in the upper byte, so that the high half of a product is the blend in 256ths of a level, and
// adding a half and taking the upper byte rounds it.
void PictureScaler::Blend(const std::uint16_t* lower, const std::uint16_t* upper, int weight, std::uint8_t* out) const {
    const std::size_t width = Size(toWidth) * kChannels;
    const auto scaled = [](int share) { return _mm_set1_epi16(static_cast<short>(std::min(share << 8, 0xffff))); };
    const __m128i below = scaled(kWhole - weight), above = scaled(weight), half = _mm_set1_epi16(kWhole / 2);
    const auto mix = [&](std::size_t at) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + at));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + at));
        const __m128i sum = weight == 0        ? a
                            : weight == kWhole ? b
                                               : _mm_add_epi16(_mm_mulhi_epu16(a, below), _mm_mulhi_epu16(b, above));
        return _mm_srli_epi16(_mm_adds_epu16(sum, half), 8);
    };
    std::size_t at = 0;
    for (; at + 16 <= width; at += 16)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(mix(at), mix(at + 8)));
    // A row of four channels leaves at most two pixels over.
    for (; at < width; at += 8) {
        const __m128i rest = _mm_packus_epi16(mix(at), mix(at));
        if (width - at >= 8) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), rest);
        } else {
            const int pixel = _mm_cvtsi128_si32(rest);
            std::memcpy(out + at, &pixel, sizeof pixel);
        }
    }
}

#else

void PictureScaler::ScaleAcross(int row, std::uint16_t* out) const {
    const std::uint8_t* in = from + Size(row) * Size(fromWidth) * kChannels;
    const std::size_t next = fromWidth > 1 ? kChannels : 0;
    for (int x = 0; x < toWidth; ++x) {
        const Tap tap = columns[Size(x)];
        const std::uint8_t* texel = in + Size(tap.index) * kChannels;
        for (std::size_t c = 0; c < kChannels; ++c)
            out[Size(x) * kChannels + c] =
                static_cast<std::uint16_t>(texel[c] * (kWhole - tap.weight) + texel[next + c] * tap.weight);
    }
}

void PictureScaler::Blend(const std::uint16_t* lower, const std::uint16_t* upper, int weight, std::uint8_t* out) const {
    const std::size_t width = Size(toWidth) * kChannels;
    for (std::size_t at = 0; at < width; ++at) {
        const unsigned sum = lower[at] * unsigned(kWhole - weight) + upper[at] * unsigned(weight);
        out[at] = static_cast<std::uint8_t>((sum + kWhole * kWhole / 2) >> 16);
    }
}

#endif

}  // namespace ember
