/*
 * Fires timers on a worker thread in step with the frames. Advance, run in the input phase, sets
 * the time and, when a timer is due, raises firing and waits; Work runs what is due, lowers firing
 * and wakes it.
 */
#include "platform/host/timer_thread.h"

#include "platform/scene/world.h"

namespace ember::host {

TimerThread& TimerThread::Instance() {
    return Global<TimerThread>();
}

TimerThread::TimerThread() : worker(&TimerThread::Work, this) {
    World::Attach(Phase::Input, [this] { Advance(World::Current().clock.real); });
}

TimerThread::~TimerThread() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    worker.join();
}

TimerThread::Id TimerThread::Start(std::int64_t milliseconds, std::function<void()> action) {
    const double due = World::Current().clock.real + static_cast<double>(milliseconds) / 1000;
    const std::lock_guard lock(mutex);
    // The id breaks ties, so timers due at the same second fire in the order they were started.
    timers.emplace(std::pair(due, ++lastId), std::move(action));
    return lastId;
}

void TimerThread::Stop(Id timer) {
    const std::lock_guard lock(mutex);
    std::erase_if(timers, [&](const auto& entry) { return entry.first.second == timer; });
}

void TimerThread::Advance(double seconds) {
    std::unique_lock lock(mutex);
    now = seconds;
    if (!IsDue()) return;
    firing = true;
    changed.notify_all();
    changed.wait(lock, [this] { return !firing; });
}

// Actions run with the mutex held, so one that called Start or Stop would block on it.
void TimerThread::Work() {
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return firing || closing; });
        if (closing) return;
        while (IsDue()) timers.extract(timers.begin()).mapped()();
        firing = false;
        changed.notify_all();
    }
}

}  // namespace ember::host
