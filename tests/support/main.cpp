/*
 * Runs the test suite and fails a test during which the count of logged errors changed.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace {

// A test that expects an error holds a Log::Capture.
class FailOnLoggedError : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { errorsBefore = ember::Log::ErrorCount(); }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(ember::Log::ErrorCount(), errorsBefore) << "errors were logged";
    }

    int errorsBefore = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The list owns the listener. Appended last, it hears a test's end before the default printer.
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnLoggedError);
    return RUN_ALL_TESTS();
}
