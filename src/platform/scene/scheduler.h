#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace ember {

// A started routine.
struct Task : std::enable_shared_from_this<Task> {
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    Routine::Coroutine coroutine;
    Ref<Component> owner;
    std::string name;
    Wait::Kind waitsFor = Wait::Kind::Frame;
    int64_t waitingSince = 0;  // A frame number.
    double wakeTime = 0;
    std::weak_ptr<Task> awaited;
    bool awaitedIsChild = false;
    std::vector<std::weak_ptr<Task>> waiters;
    bool executing = false;
    bool ended = false;
};

// Runs routines and invocations. Internal to the scene model.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, std::string_view name, Routine routine);
    // A step in progress still runs to its next wait.
    static void Stop(Task& task);

    void Invoke(Component& owner, std::string_view name, float delay, float period, std::function<void()> action);
    void CancelInvoke(const Component& owner, std::string_view name);
    bool IsInvoking(const Component& owner, std::string_view name) const;

    // For the dev tool's census of what is alive.
    size_t TaskCount() const { return tasks.size(); }
    size_t InvocationCount() const { return invocations.size(); }

    void RunInvocations();
    void RunFrameWaits();
    // For the waits on the end of the frame and on a fixed step.
    void RunWaits(Wait::Kind kind);
    void Clear();

private:
    struct Invocation {
        Ref<Component> owner;
        std::string name;
        double due;
        float period;  // 0 runs once.
        std::function<void()> action;
    };

    static void Resume(const std::shared_ptr<Task>& task);
    void ResumeWhere(const std::function<bool(const Task&)>& isDue);

    std::vector<std::shared_ptr<Task>> tasks;
    std::vector<Invocation> invocations;
};

}  // namespace ember
