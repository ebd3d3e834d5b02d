#pragma once

#include <chrono>

namespace ember {

// The machine's own clock, for the tools' timings only: the game itself runs on the clock that its world is handed.
using WallClock = std::chrono::steady_clock;

inline double MillisecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
}

}  // namespace ember
