#include "platform/render/resolution_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace ember {
namespace {

constexpr float kCopyMs = 3;

// A rasteriser whose world costs what its pixels do, with the copy to the window on top when it is drawn smaller.
struct Machine {
    ResolutionScale scale;
    std::mt19937 random{7};
    // Of each frame's time, how far it strays, as the deviation of its logarithm.
    float spread = 0;

    Machine() { scale.SetCopyCost(kCopyMs); }

    float Noise() {
        if (spread == 0) return 1;
        // Box-Muller from the generator's own bits, the same everywhere.
        const auto uniform = [&] { return (static_cast<double>(random()) + 0.5) / 4294967296.0; };
        const double normal = std::sqrt(-2 * std::log(uniform())) * std::cos(2 * std::numbers::pi * uniform());
        return static_cast<float>(std::exp(spread * normal));
    }

    // Runs `frames` frames whose full world takes `fullWorld(frame)`; gives how often the scale changed.
    int Run(int frames, const std::function<float(int)>& fullWorld) {
        int steps = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const float share = scale.Scale();
            const float drawn = fullWorld(frame) * share * share + (share < 1 ? kCopyMs : 0);
            scale.Drew(drawn * Noise());
            if (scale.Scale() != share) ++steps;
        }
        return steps;
    }
    int Run(int frames, float fullWorld) {
        return Run(frames, [=](int) { return fullWorld; });
    }
    // Frames until the scale reaches `share`, at most `limit`.
    int FramesUntil(float share, float fullWorld, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            Run(1, fullWorld);
            if (std::abs(scale.Scale() - share) < 1e-4f) return frame;
        }
        return limit + 1;
    }
};

TEST(ResolutionScale, KeepsFullWhileFramesFitAndStepsGentlyWhenNot) {
    Machine machine;
    machine.Run(300, 11.5f);
    EXPECT_EQ(machine.scale.Scale(), 1) << "just inside the budget";
    machine.Run(1, 40);
    EXPECT_LT(machine.scale.Scale(), 1);
    EXPECT_GT(machine.scale.Scale(), 0.98f) << "one frame moves it a little only";
    machine.Run(8, 40);
    EXPECT_GT(machine.scale.Scale(), 0.85f);
    machine.Run(100, 40);
    EXPECT_FLOAT_EQ(machine.scale.Scale(), ResolutionScale::kLowest) << "never below two thirds";
    EXPECT_LE(machine.FramesUntil(1, 5, 200), 100) << "back to full promptly when frames are quick";
}

// Frame times stray by 15 to 20% around the budget, or drift slowly: the scale finds its place and stays there, yet
// still follows a load that lasts.
TEST(ResolutionScale, SettlesNearTheBudgetDespiteNoisyFrames) {
    struct Case {
        float spread;
        float fullWorld;
    };
    for (const auto [spread, fullWorld] : {Case{0.15f, 12.5f}, Case{0.2f, 14}, Case{0.15f, 17}, Case{0.2f, 20}}) {
        Machine machine;
        machine.spread = spread;
        machine.Run(300, fullWorld);
        const int steps = machine.Run(1000, fullWorld);
        EXPECT_LE(steps, 8) << fullWorld << " ms, spread " << spread;
        // Where it settles the world costs what the budget leaves, the copy counted: not much lower than needed.
        const float share = machine.scale.Scale();
        const float frame = fullWorld * share * share + kCopyMs;
        EXPECT_LT(frame, ResolutionScale::kBudgetMs * 1.05f) << fullWorld;
        EXPECT_GT(frame, ResolutionScale::kBudgetMs * 0.8f) << fullWorld;
    }

    Machine drifting;
    drifting.spread = 0.15f;
    const auto drift = [](int frame) { return 15 + 3 * std::sin(static_cast<float>(frame) / 400); };
    drifting.Run(300, drift);
    int turns = 0;
    float last = drifting.scale.Scale();
    int direction = 0;
    float lowest = 1, highest = 0;
    for (int frame = 300; frame < 1300; ++frame) {
        drifting.Run(1, [&](int) { return drift(frame); });
        const float now = drifting.scale.Scale();
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        const int moved = now > last ? 1 : now < last ? -1 : 0;
        if (moved != 0 && direction != 0 && moved != direction) ++turns;
        if (moved != 0) direction = moved;
        last = now;
    }
    EXPECT_LE(turns, 4) << "a slow drift is followed, not swung about";
    EXPECT_GT(highest - lowest, 0.03f) << "but followed";
}

TEST(ResolutionScale, FollowsALastingLoadPromptlyAndCountsTheCopyOnTheWayBack) {
    Machine machine;
    machine.spread = 0.15f;
    machine.Run(200, 10);
    EXPECT_EQ(machine.scale.Scale(), 1);
    EXPECT_LE(machine.FramesUntil(ResolutionScale::kLowest, 25, 200), 80) << "heavy frames reach two thirds quickly";
    // A world that fits at full: the copy makes every step below full dearer, yet the way back is taken.
    EXPECT_LE(machine.FramesUntil(1, 9.5f, 600), 400) << "back to full once the full picture fits, copy or not";
    machine.Run(1000, 9.5f);
    EXPECT_EQ(machine.scale.Scale(), 1) << "and it stays there";
}

}  // namespace
}  // namespace ember
