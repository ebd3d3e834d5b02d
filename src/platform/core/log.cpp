/*
 * Hands each line to the innermost living Capture or, without one, counts errors and prints to
 * standard error. All state sits in one Sink, made on first use and guarded by its mutex.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace ember::Log {
namespace {

struct Sink {
    std::mutex mutex;
    Level threshold = Level::Info;
    int errors = 0;
    Capture* capture = nullptr;
    std::string lastLine;
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Sink& sink = TheSink();
    const std::lock_guard lock(sink.mutex);
    if (sink.capture) {
        (level == Level::Error ? sink.capture->errors : sink.capture->others).emplace_back(line);
        return;
    }
    // Counted before the filter below, so that a repeated error still counts though it is not
    // printed.
    if (level == Level::Error) ++sink.errors;
    // A fault in a per-frame hook would otherwise bury everything else.
    if (level < sink.threshold || line == sink.lastLine) return;
    sink.lastLine = line;
    constexpr const char* kNames[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "%s: %s\n", kNames[static_cast<int>(level)], sink.lastLine.c_str());
}

int ErrorCount() {
    const std::lock_guard lock(TheSink().mutex);
    return TheSink().errors;
}

Capture::Capture() {
    const std::lock_guard lock(TheSink().mutex);
    outer = TheSink().capture;
    TheSink().capture = this;
}

// Captures must end in the reverse order of their making, since each puts back the one it found.
Capture::~Capture() {
    const std::lock_guard lock(TheSink().mutex);
    TheSink().capture = outer;
}

}  // namespace ember::Log
