/*
 * Keeps one list of notes, filled directly or by timers as they are destroyed, and hands it over
 * whole when taken.
 */
#include "platform/render/first_use.h"

#include <chrono>
#include <utility>

namespace ember {
namespace {

// Process-wide, as the driver's caches are.
bool logging = false;
std::vector<FirstUse> noted;

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Switching either way drops the notes not yet taken.
void LogFirstUses(bool on) {
    logging = on;
    noted.clear();
}

void NoteFirstUse(std::string what, double milliseconds) {
    if (logging) noted.push_back({std::move(what), milliseconds});
}

std::vector<FirstUse> TakeFirstUses() {
    return std::exchange(noted, {});
}

FirstUseTimer::FirstUseTimer(const char* kind) : kind(kind), startNanoseconds(logging ? Now() : 0) {}

FirstUseTimer::~FirstUseTimer() {
    // The name is read only here, so it can be set at any time during the timer's life.
    if (logging) NoteFirstUse(std::string(kind) + (name.empty() ? "" : " " + name), (Now() - startNanoseconds) / 1e6);
}

}  // namespace ember
