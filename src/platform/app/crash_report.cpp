#include "platform/app/crash_report.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

namespace ember {
namespace {

struct FatalSignal {
    int number;
    const char* line;
};

// Whole lines, ready before anything goes wrong: a signal's handler may not format, allocate or lock.
constexpr FatalSignal kFatalSignals[] = {
    {SIGSEGV, "fatal: The game stopped on SIGSEGV, a bad memory access. The last save stands.\n"},
    {SIGBUS, "fatal: The game stopped on SIGBUS, a bad memory access. The last save stands.\n"},
    {SIGFPE, "fatal: The game stopped on SIGFPE, a failed calculation. The last save stands.\n"},
    {SIGILL, "fatal: The game stopped on SIGILL, an illegal instruction. The last save stands.\n"},
    {SIGABRT, "fatal: The game stopped on SIGABRT: it gave up. The last save stands.\n"},
    {SIGSYS, "fatal: The game stopped on SIGSYS, a refused system call. The last save stands.\n"},
    {SIGQUIT, "fatal: The game was told to quit at once (SIGQUIT). The last save stands.\n"},
    {SIGXCPU, "fatal: The game ran out of processor time (SIGXCPU). The last save stands.\n"},
    {SIGXFSZ, "fatal: The game reached the largest file it may write (SIGXFSZ). The last save stands.\n"},
};

// A stack of its own, so that even a stack that has overflowed gets its line.
alignas(16) char handlerStack[1 << 16];

void WriteLine(const char* line) {
    for (size_t left = std::strlen(line); left > 0;) {
        const ssize_t written = write(STDERR_FILENO, line, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        line += written;
        left -= static_cast<size_t>(written);
    }
}

void OnFatalSignal(int number) {
    for (const FatalSignal& fatal : kFatalSignals)
        if (fatal.number == number) WriteLine(fatal.line);
    // The handler was reset on entry and the signal is held until it returns: raised again, it then ends the process
    // as it would have. A fault in the code itself strikes again when it returns, to the same end.
    std::raise(number);
}

[[noreturn]] void OnTerminate() {
    const char* what = "a throw that was not an exception, or none at all";
    try {
        if (const std::exception_ptr thrown = std::current_exception()) std::rethrow_exception(thrown);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fatal: The game stopped on an error that nothing caught: %s. The last save stands.\n",
                     error.what());
        what = nullptr;
    } catch (...) {
    }
    if (what) std::fprintf(stderr, "fatal: The game stopped on %s. The last save stands.\n", what);
    std::signal(SIGABRT, SIG_DFL);  // that line says it all
    std::abort();
}

}  // namespace

void ReportCrashes() {
    stack_t alternate{};
    alternate.ss_sp = handlerStack;
    alternate.ss_size = sizeof handlerStack;
    sigaltstack(&alternate, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const FatalSignal& fatal : kFatalSignals) sigaction(fatal.number, &action, nullptr);
    std::set_terminate(OnTerminate);
}

}  // namespace ember
