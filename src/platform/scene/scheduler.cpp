/*
 * Runs coroutines and delayed calls against the world's clock. Start() takes a routine over into a
 * Task and runs it at once to its first wait; each await records on the task what it waits for,
 * and the Run functions later resume the tasks that are due. A task that finishes wakes its
 * waiters directly. Stopping and cancelling only mark an entry, which the next pass then sweeps
 * out.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/log.h"
#include "platform/scene/entity.h"
#include "platform/scene/guard.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// Sixty frames of a float's 1/60 s must count as a second.
constexpr double kTimeSlack = 1e-5;

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) Scheduler::Stop(*running);
}

void Routine::promise_type::unhandled_exception() {
    // The coroutine then reaches its final suspend, so Resume() ends the task and wakes its
    // waiters as after a normal return.
    ReportFailure(task->owner.Get(), "A routine");
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
    const World::Clock& clock = World::Current().clock;
    task->waitsFor = wait.kind;
    task->waitingSince = clock.frame;
    // Seconds(2) asked at 10 gives 11.99999, as a sum of float steps may fall just short of 12.
    task->wakeTime = (wait.kind == Wait::Kind::RealSeconds ? clock.real : clock.scaled) + wait.seconds - kTimeSlack;
    return {false};
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    task->awaitedIsChild = false;
    // A routine that was stopped during its own step stays suspended here; otherwise a finished or
    // empty handle lets it go straight on.
    if (task->ended || !other.IsRunning()) return {!task->ended};
    task->waitsFor = Wait::Kind::Task;
    task->awaited = other.task;
    other.task.lock()->waiters.push_back(task->weak_from_this());
    return {false};
}

Routine::Pause Routine::promise_type::await_transform(Routine&& child) {
    if (!task->owner) return {false};
    const Pause pause = await_transform(task->owner->Start(std::move(child)));
    // Marked only while the child is really waited for, so that Stop() passes on to it but not to
    // a routine awaited by handle.
    task->awaitedIsChild = !pause.ready && !task->ended;
    return pause;
}

RoutineHandle Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
    if (!owner.IsAlive() || !owner.GetEntity().IsActive()) {
        Log::Debug("No routine starts on the inactive \"{}\"", owner.GetEntity().Name());
        return {};
    }
    const auto task = std::make_shared<Task>();
    // Routine and Task both destroy the coroutine they hold, so it has to leave the one for the
    // other.
    task->coroutine = std::exchange(routine.coroutine, nullptr);
    task->coroutine.promise().task = task.get();
    task->owner = owner;
    task->name = name;
    std::erase_if(owner.tasks, [](const auto& earlier) { return earlier.expired(); });
    owner.tasks.push_back(task);
    tasks.push_back(task);
    Resume(task);
    return RoutineHandle(task);
}

void Scheduler::Stop(Task& task) {
    // The coroutine lives until the last shared pointer to its task goes, so a routine can stop
    // itself in mid-step. Waiters are not woken here but by RunFrameWaits().
    if (std::exchange(task.ended, true)) return;
    if (const auto child = task.awaited.lock(); child && task.awaitedIsChild) Stop(*child);
}

void Scheduler::Resume(const std::shared_ptr<Task>& task) {
    // A step may lead back to its own task, and resuming a coroutine that is not suspended is
    // undefined.
    if (task->ended || task->executing) return;
    if (const auto& promise = task->coroutine.promise(); promise.hasSelf && !promise.self) return Stop(*task);
    task->executing = true;
    task->coroutine.resume();
    task->executing = false;
    if (!task->coroutine.done()) return;
    task->ended = true;
    for (const auto& waiter : std::exchange(task->waiters, {}))
        if (const auto next = waiter.lock()) Resume(next);
}

void Scheduler::ResumeWhere(const std::function<bool(const Task&)>& isDue) {
    // The count is taken once, so routines started during the pass, which have already had their
    // first step, are left for a later one.
    for (size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (tasks[i]->ended || !isDue(*tasks[i])) continue;
        const auto task = tasks[i];  // The list may grow meanwhile.
        Resume(task);
    }
    std::erase_if(tasks, [](const auto& task) { return task->ended; });
}

void Scheduler::RunFrameWaits() {
    const World::Clock& clock = World::Current().clock;
    ResumeWhere([&clock](const Task& task) {
        // A wait begun in this frame is not yet due, so even Seconds(0) lasts until the next.
        if (task.waitingSince == clock.frame) return false;
        switch (task.waitsFor) {
            case Wait::Kind::Frame: return true;
            case Wait::Kind::Seconds: return clock.delta > 0 && clock.scale > 0 && clock.scaled >= task.wakeTime;
            case Wait::Kind::RealSeconds: return clock.real >= task.wakeTime;
            // One that finishes resumes its waiters itself; this is for one that was stopped.
            case Wait::Kind::Task: return !RoutineHandle(task.awaited).IsRunning();
            default: return false;
        }
    });
}

void Scheduler::RunWaits(Wait::Kind kind) {
    // There is no frame test here: with several fixed steps in one frame, a routine that waits
    // again can wake at each.
    ResumeWhere([kind](const Task& task) { return task.waitsFor == kind; });
}

void Scheduler::Invoke(Component& owner, std::string_view name, float delay, float period,
                       std::function<void()> action) {
    const double due = World::Current().clock.scaled + delay - kTimeSlack;
    invocations.push_back({owner, std::string(name), due, period, std::move(action)});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view name) {
    // The entry stays in place because an action may cancel while RunInvocations() is going
    // through the list by index.
    for (Invocation& invocation : invocations)
        if (invocation.owner.Get() == &owner && (name.empty() || invocation.name == name)) invocation.owner = nullptr;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(invocations, [&](const Invocation& invocation) {
        return invocation.owner.Get() == &owner && invocation.name == name;
    });
}

void Scheduler::RunInvocations() {
    const World::Clock& clock = World::Current().clock;
    for (size_t i = 0, count = clock.delta > 0 ? invocations.size() : 0; i < count; ++i) {
        Invocation& invocation = invocations[i];
        const Component* owner = invocation.owner.Get();
        if (!owner || clock.scaled < invocation.due) continue;
        const auto action = invocation.action;  // The list may grow meanwhile.
        // With period 0.5 and due 10, a clock at 10.1 gives 10.5 next, but a clock at 12 gives 12:
        // missed turns are not made up one by one. This is settled before the action runs, so that
        // the action can cancel itself, and because `invocation` may dangle afterwards.
        if (invocation.period > 0)
            invocation.due = std::max(invocation.due + invocation.period, clock.scaled);
        else
            invocation.owner = nullptr;
        Guarded(owner, "An invocation", action);
    }
    std::erase_if(invocations, [](const Invocation& invocation) { return !invocation.owner; });
}

void Scheduler::Clear() {
    tasks.clear();
    invocations.clear();
}

}  // namespace ember
