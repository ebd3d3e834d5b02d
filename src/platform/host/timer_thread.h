#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace ember::host {

// One-shot timers that fire on a worker thread. They run on the world's real-time clock, and a frame in which one is
// due waits until it has fired, so that a simulated run repeats exactly. Actions must therefore be brief.
class TimerThread {
public:
    using Id = std::uint64_t;

    static TimerThread& Instance();
    TimerThread();
    ~TimerThread();

    // Both are for the main thread. Stopping a timer that has fired does nothing.
    Id Start(std::int64_t milliseconds, std::function<void()> action);
    void Stop(Id timer);

private:
    void Advance(double seconds);
    void Work();
    bool IsDue() const { return !timers.empty() && timers.begin()->first.first <= now; }

    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::pair<double, Id>, std::function<void()>> timers;  // by the second at which each is due
    double now = 0;
    Id lastId = 0;
    bool firing = false;
    bool closing = false;
    std::thread worker;  // last, so that it starts with everything else in place
};

}  // namespace ember::host
