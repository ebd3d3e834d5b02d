#include "platform/render/resolution_scale.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

float AfterFrames(ResolutionScale& scale, int frames, float milliseconds) {
    for (int i = 0; i < frames; ++i) scale.Drew(milliseconds);
    return scale.Scale();
}

TEST(ResolutionScale, KeepsFullWhileFramesFitAndStepsGentlyWhenNot) {
    ResolutionScale scale;
    EXPECT_EQ(AfterFrames(scale, 300, 11.5f), 1) << "just inside the budget";
    const float first = AfterFrames(scale, 1, 40);
    EXPECT_LT(first, 1);
    EXPECT_GT(first, 0.98f) << "one frame moves it a little only";
    EXPECT_GT(AfterFrames(scale, 8, 40), 0.85f);
    EXPECT_FLOAT_EQ(AfterFrames(scale, 100, 40), ResolutionScale::kLowest) << "never below two thirds";
    EXPECT_EQ(AfterFrames(scale, 100, 5), 1) << "back to full when frames are quick";
}

// Drawing costs what its pixels do here; it settles where the frame fits, and stays there.
TEST(ResolutionScale, SettlesWhereTheFrameFits) {
    for (const float fullFrame : {14.0f, 20.0f}) {
        ResolutionScale scale;
        float lowest = 1, highest = 0;
        for (int frame = 0; frame < 600; ++frame) {
            scale.Drew(fullFrame * scale.Scale() * scale.Scale());
            if (frame < 300) continue;
            lowest = std::min(lowest, scale.Scale());
            highest = std::max(highest, scale.Scale());
        }
        EXPECT_LE(fullFrame * highest * highest, ResolutionScale::kBudgetMs * 1.02f) << fullFrame;
        EXPECT_GT(fullFrame * lowest * lowest, ResolutionScale::kBudgetMs * 0.75f) << fullFrame;
        EXPECT_LT(highest - lowest, 0.03f) << fullFrame << " ms: it should not swing";
    }
}

}  // namespace
}  // namespace ember
