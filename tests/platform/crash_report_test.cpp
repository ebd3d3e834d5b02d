#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <thread>

#include "platform/app/crash_report.h"

namespace ember {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kFaultsAreTheSanitizers = true;  // it reports bad memory accesses and failed calculations itself
#else
constexpr bool kFaultsAreTheSanitizers = false;
#endif

class CrashReport : public testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// A fatal signal leaves its line, and then ends the game as it would have, so that a core is still dumped.
TEST_F(CrashReport, AFatalSignalLeavesALineAndStillEndsTheProcessByIt) {
    const struct {
        int number;
        const char* line;
        bool faultOfTheCode;
    } cases[] = {
        {SIGSEGV, "fatal: The game stopped on SIGSEGV, a bad memory access. The last save stands.", true},
        {SIGBUS, "stopped on SIGBUS", true},
        {SIGFPE, "stopped on SIGFPE", true},
        {SIGABRT, "fatal: The game stopped on SIGABRT: it gave up", false},
        {SIGILL, "stopped on SIGILL", false},
        {SIGXFSZ, "largest file it may write", false},
    };
    for (const auto& [number, line, faultOfTheCode] : cases) {
        if (faultOfTheCode && kFaultsAreTheSanitizers) continue;
        EXPECT_EXIT(
            {
                ReportCrashes();
                std::raise(number);
            },
            testing::KilledBySignal(number), line)
            << number;
    }
}

TEST_F(CrashReport, ABadMemoryAccessInTheCodeItselfLeavesItsLine) {
    if (kFaultsAreTheSanitizers) GTEST_SKIP() << "the address sanitizer reports it";
    EXPECT_EXIT(
        {
            ReportCrashes();
            volatile int* nowhere = nullptr;
            *nowhere = 1;
        },
        testing::KilledBySignal(SIGSEGV), "stopped on SIGSEGV");
}

// As one thrown by a timer's action on its own thread, which nothing there catches.
TEST_F(CrashReport, AnExceptionThatNothingCatchesIsNamedOnce) {
    EXPECT_EXIT(
        {
            ReportCrashes();
            std::thread([] { throw std::runtime_error("the timer's action failed"); }).join();
        },
        testing::KilledBySignal(SIGABRT),
        "^fatal: The game stopped on an error that nothing caught: the timer's action failed\\. The last save "
        "stands\\.\n$");
}

}  // namespace
}  // namespace ember
