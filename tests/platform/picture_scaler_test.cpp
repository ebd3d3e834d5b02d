#include "platform/render/picture_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace ember {
namespace {

struct Size {
    int width;
    int height;
};

std::vector<std::uint8_t> Noise(Size size) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width * size.height * 4));
    unsigned state = 12345;
    for (std::uint8_t& level : pixels) {
        state = state * 1103515245u + 12345u;
        level = static_cast<std::uint8_t>(state >> 23);
    }
    return pixels;
}

// Bilinear filtering between texel centres, with the first and last pixels of the result on those of the source.
double Reference(const std::vector<std::uint8_t>& from, Size source, Size target, int x, int y, int channel) {
    const auto place = [](int i, int fromSide, int toSide) {
        return toSide > 1 ? static_cast<double>(i) * (fromSide - 1) / (toSide - 1) : 0.0;
    };
    const double u = place(x, source.width, target.width), v = place(y, source.height, target.height);
    const int left = static_cast<int>(u), bottom = static_cast<int>(v);
    const int right = std::min(left + 1, source.width - 1), top = std::min(bottom + 1, source.height - 1);
    const auto at = [&](int i, int j) { return from[static_cast<std::size_t>((j * source.width + i) * 4 + channel)]; };
    const double across = u - left, up = v - bottom;
    return (at(left, bottom) * (1 - across) + at(right, bottom) * across) * (1 - up) +
           (at(left, top) * (1 - across) + at(right, top) * across) * up;
}

// Every pixel within a level of the exact filter; wherever a pixel falls on a texel, as the corners always do and at
// two thirds every third one does, it is that texel, so nothing is shifted by half a pixel.
TEST(PictureScaler, MatchesABilinearReadWithBothEndsOnTheSource) {
    const struct {
        Size source;
        Size target;
        int threads;
    } cases[] = {
        {{5, 5}, {7, 7}, 1},      // two thirds: pixels 0, 3 and 6 on texels 0, 2 and 4
        {{43, 24}, {64, 36}, 3},  // about two thirds, as the world is drawn
        {{7, 3}, {10, 5}, 4},     // more threads than some bands have rows
        {{1, 3}, {4, 5}, 2},      // a single column
        {{6, 2}, {9, 2}, 1},      // scaled across only
        {{6, 5}, {6, 5}, 2},      // the same size
    };
    for (const auto& [source, target, threads] : cases) {
        SCOPED_TRACE(::testing::Message() << source.width << "x" << source.height << " to " << target.width << "x"
                                          << target.height << " on " << threads);
        const std::vector<std::uint8_t> from = Noise(source);
        std::vector<std::uint8_t> to(static_cast<std::size_t>(target.width * target.height * 4), 0);
        PictureScaler(threads).Scale(from.data(), source.width, source.height, to.data(), target.width, target.height);
        const auto onTexel = [](int i, int fromSide, int toSide) {
            return toSide == 1 || i * (fromSide - 1) % (toSide - 1) == 0;
        };
        int worst = 0;
        for (int y = 0; y < target.height; ++y)
            for (int x = 0; x < target.width; ++x)
                for (int channel = 0; channel < 4; ++channel) {
                    const double exact = Reference(from, source, target, x, y, channel);
                    const int got = to[static_cast<std::size_t>((y * target.width + x) * 4 + channel)];
                    worst = std::max(worst, static_cast<int>(std::lround(std::abs(got - exact))));
                    if (onTexel(x, source.width, target.width) && onTexel(y, source.height, target.height)) {
                        EXPECT_EQ(got, exact) << "at " << x << ", " << y;
                    }
                }
        EXPECT_LE(worst, 1);
    }
}

// A scaler's threads take one picture after another.
TEST(PictureScaler, ScalesAgainWithTheSameThreads) {
    PictureScaler scaler(3);
    for (const Size target : {Size{12, 9}, Size{16, 12}, Size{12, 9}}) {
        const std::vector<std::uint8_t> from = Noise({8, 6});
        std::vector<std::uint8_t> to(static_cast<std::size_t>(target.width * target.height * 4), 0);
        scaler.Scale(from.data(), 8, 6, to.data(), target.width, target.height);
        EXPECT_EQ(to[to.size() - 1], from[from.size() - 1]);
        EXPECT_EQ(to[0], from[0]);
    }
}

// The rows are told finished from the first, each once, and hold then what they hold at the end; a scaler used again
// at other sizes gives what a fresh one on a single thread gives.
TEST(PictureScaler, TellsOfFinishedRowsInOrderAsTheyAreDone) {
    PictureScaler scaler(4);
    for (const auto& [source, target] :
         {std::pair{Size{85, 48}, Size{128, 72}}, std::pair{Size{7, 3}, Size{10, 5}},
          std::pair{Size{43, 24}, Size{64, 36}}, std::pair{Size{85, 48}, Size{128, 72}}}) {
        SCOPED_TRACE(::testing::Message() << target.width << "x" << target.height);
        const std::vector<std::uint8_t> from = Noise(source);
        const std::size_t rowBytes = static_cast<std::size_t>(target.width) * 4;
        std::vector<std::uint8_t> to(rowBytes * static_cast<std::size_t>(target.height), 0);
        std::vector<std::uint8_t> told(to.size(), 0);
        int next = 0;
        scaler.Scale(from.data(), source.width, source.height, to.data(), target.width, target.height,
                     [&](int first, int end) {
                         EXPECT_EQ(first, next);
                         EXPECT_GT(end, first);
                         std::copy_n(to.begin() + static_cast<std::ptrdiff_t>(rowBytes) * first,
                                     rowBytes * static_cast<std::size_t>(end - first),
                                     told.begin() + static_cast<std::ptrdiff_t>(rowBytes) * first);
                         next = end;
                     });
        EXPECT_EQ(next, target.height);
        EXPECT_EQ(told, to);
        std::vector<std::uint8_t> alone(to.size(), 0);
        PictureScaler(1).Scale(from.data(), source.width, source.height, alone.data(), target.width, target.height);
        EXPECT_EQ(to, alone);
    }
}

}  // namespace
}  // namespace ember
