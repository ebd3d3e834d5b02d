#pragma once

#include <string>
#include <vector>

namespace ember {

// What the driver was handed for the first time, and what that took here. The driver itself compiles more on the
// first draw with a new state, which only the frame's time shows. A frame of play that holds any of these stalls.
struct FirstUse {
    std::string what;
    double milliseconds = 0;
};

// Off unless a probe asks, so that the game keeps no list that grows with every level.
void LogFirstUses(bool on);
void NoteFirstUse(std::string what, double milliseconds);
// What was noted since the last call.
std::vector<FirstUse> TakeFirstUses();

// Times its own life and notes it, while the log is on.
class FirstUseTimer {
public:
    explicit FirstUseTimer(const char* kind);
    ~FirstUseTimer();
    FirstUseTimer(const FirstUseTimer&) = delete;
    FirstUseTimer& operator=(const FirstUseTimer&) = delete;

    std::string name;

private:
    const char* kind;
    long long startNanoseconds;
};

}  // namespace ember
