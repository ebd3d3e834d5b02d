#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/scene/component.h"

namespace ember::PAdModule {

// The main-thread dispatcher: it runs one queued action per frame, first in first out.
class Handler : public Component {
public:
    using Action = std::function<void()>;

    // The part that other threads may use. It outlives the dispatcher for as long as a timer holds it.
    class Queue;

    // Made on first use, which must be on the main thread.
    static Handler& Instance();
    Handler();

    // From any thread.
    void ExecuteOnMainThread(Action action);

private:
    friend struct GHandler;
    void OnUpdate() override;

    std::shared_ptr<Queue> executeOnMainThreadQueue;
};

struct GHandler {
    using Timer = std::uint64_t;

    // The timer fires on a worker thread, which only hands the callback to the dispatcher.
    static Timer WaitForMillSeconds(std::int64_t timeDelay, Handler::Action callback);
    // Does not withdraw a callback that has already been handed over.
    static void Stop(Timer timer);
};

}  // namespace ember::PAdModule
