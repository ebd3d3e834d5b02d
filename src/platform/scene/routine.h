#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/scene/ref.h"

namespace ember {

struct Task;

struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, EndOfFrame, FixedStep, Task };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

// There is deliberately no wait on a lambda, whose captures g++ 12 would destroy twice.
// Write `while (!done) co_await NextFrame();`.
inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
// Stands still at time scale 0, however short.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}

// A started routine, to wait for or to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    friend class Routine;
    std::weak_ptr<Task> task;
};

// A coroutine that a component runs with Start(). It may wait for a Wait, for a RoutineHandle, or for
// another Routine, which then runs as its child and is stopped with it.
// Take parameters by value: a reference would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct Pause {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type() = default;
        // A member routine ends with its own object, even when another component runs it.
        template <class Self, class... Rest>
        explicit promise_type(Self& object, Rest&...) {
            if constexpr (requires { object.IsAlive(); }) {
                self = const_cast<std::remove_cvref_t<Self>*>(&object);
                hasSelf = true;
            }
        }

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        Pause await_transform(Wait wait);
        Pause await_transform(const RoutineHandle& other);
        Pause await_transform(Routine&& child);

        Task* task = nullptr;
        Ref<Object> self;
        bool hasSelf = false;
    };
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}
    Coroutine coroutine;
};

}  // namespace ember
