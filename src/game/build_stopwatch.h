#pragma once

#include <chrono>
#include <string_view>

#include "platform/core/log.h"

namespace ember {

// Logs how long each phase of a level's build took. It reads the machine's clock, so nothing but the log may use it.
class BuildStopwatch {
public:
    void Lap(std::string_view phase) {
        const Clock::time_point now = Clock::now();
        Log::Debug("Level build, {}: {:.1f} ms", phase, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
};

}  // namespace ember
