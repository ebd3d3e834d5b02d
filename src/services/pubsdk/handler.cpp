/*
 * Brings work from other threads and from timers to the main thread. Both kinds go into one locked
 * queue, from which OnUpdate runs a single action per frame. A timer holds the queue and not the
 * component, so it can still fire after the component is gone.
 */
#include "services/pubsdk/handler.h"

#include <deque>
#include <mutex>

#include "platform/host/timer_thread.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"
#include "services/lasting_service.h"

namespace ember::PAdModule {

class Handler::Queue {
public:
    void Push(Action action) {
        const std::lock_guard lock(mutex);
        if (action) actions.push_back(std::move(action));
    }

    Action Pop() {
        const std::lock_guard lock(mutex);
        // Null stands for an empty queue. Push keeps empty actions out, so the two cannot be
        // confused.
        if (actions.empty()) return nullptr;
        Action first = std::move(actions.front());
        actions.pop_front();
        return first;
    }

private:
    std::mutex mutex;
    std::deque<Action> actions;
};

Handler::Handler() : executeOnMainThreadQueue(std::make_shared<Queue>()) {}

Handler& Handler::Instance() {
    Ref<Handler>& instance = Global<Ref<Handler>>();
    if (!instance) instance = CreateLastingEntity("Handler__TOLVANIX").Add<Handler>();
    return *instance;
}

void Handler::ExecuteOnMainThread(Action action) {
    executeOnMainThreadQueue->Push(std::move(action));
}

void Handler::OnUpdate() {
    // Pop has released the lock by now, so an action may queue another one, which runs in a later
    // frame.
    if (const Action action = executeOnMainThreadQueue->Pop()) action();
}

GHandler::Timer GHandler::WaitForMillSeconds(std::int64_t timeDelay, Handler::Action callback) {
    // Moved, not copied: what the callback holds must be touched by one thread at a time.
    return host::TimerThread::Instance().Start(
        timeDelay, [queue = Handler::Instance().executeOnMainThreadQueue, callback = std::move(callback)]() mutable {
            queue->Push(std::move(callback));
        });
}

void GHandler::Stop(Timer timer) {
    host::TimerThread::Instance().Stop(timer);
}

}  // namespace ember::PAdModule
