#include "platform/app/attention.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(Attention, ThePlayerIsAwayWhileTheWindowIsOutOfSightOrAnotherHasTheKeyboard) {
    const struct {
        bool unseen;
        bool focused;
        bool away;
    } steps[] = {
        {false, false, false},  // opened without the keyboard: the game starts all the same
        {false, true, false},   // played
        {false, false, true},   // another window given the keyboard, the game's still partly in sight
        {false, true, false},   // back
        {true, false, true},    // minimised
        {false, true, false},   // restored
        {true, true, true},     // hidden on another desktop, keyboard and all
    };
    Attention attention;
    for (size_t step = 0; step < std::size(steps); ++step)
        EXPECT_EQ(attention.Away(steps[step].unseen, steps[step].focused), steps[step].away) << "step " << step;
}

}  // namespace
}  // namespace ember
