/*
 * Carries a component through creation, enabling, messages, timed work and removal. SyncEnabled
 * compares the state the flags and the entity call for with `live`, and runs OnEnable or OnDisable
 * only when they differ. Finish ends that life through the same path, and RemoveNow then takes the
 * component out of its entity. Hooks and message handlers run through Guarded, while routines and
 * delayed calls go to the Scheduler.
 */
#include "platform/scene/component.h"

#include "platform/scene/entity.h"
#include "platform/scene/guard.h"
#include "platform/scene/hooks.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace ember {

struct Component::Handler {
    std::string name;
    std::function<void(const Message&)> call;
};

Component::Component() = default;
// Handler is complete only from here on, and destroying the handlers needs its full definition.
Component::~Component() = default;

Vec3 Component::Position() const {
    return entity->Position();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Without an entity only the flag changes, as SyncEnabled may ask the entity whether it is
    // active.
    if (entity) SyncEnabled();
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !finishing && entity->IsActive();
}

void Component::Remove() {
    Global<Hooks>().DestroyLater(*this, 0);
}

RoutineHandle Component::Start(Routine routine) {
    return Start({}, std::move(routine));
}

RoutineHandle Component::Start(std::string_view name, Routine routine) {
    return Global<Scheduler>().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    for (const auto& entry : tasks)
        if (const auto task = entry.lock(); task && task->name == name) Scheduler::Stop(*task);
}

void Component::StopAllRoutines() {
    for (const auto& entry : tasks)
        if (const auto task = entry.lock()) Scheduler::Stop(*task);
    tasks.clear();
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> action) {
    InvokeRepeating(name, delay, 0, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> action) {
    Global<Scheduler>().Invoke(*this, name, delay, period, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    Global<Scheduler>().CancelInvoke(*this, name);
}
bool Component::IsInvoking(std::string_view name) const {
    return Global<Scheduler>().IsInvoking(*this, name);
}

void Component::Handle(std::string_view name, std::function<void(const Message&)> handler) {
    // A later handler replaces the earlier one of the same name, so a name has one at most.
    std::erase_if(handlers, [name](const Handler& earlier) { return earlier.name == name; });
    handlers.push_back({std::string(name), std::move(handler)});
}

bool Component::Handles(std::string_view name) const {
    return std::ranges::find(handlers, name, &Handler::name) != handlers.end();
}

// The result tells whether a handler was found, not how it fared.
bool Component::Deliver(std::string_view name, const Message& message) {
    const auto handler = std::ranges::find(handlers, name, &Handler::name);
    if (handler == handlers.end()) return false;
    const Handler chosen = *handler;  // It may name other handlers.
    Guarded(this, chosen.name.c_str(), [&] { chosen.call(message); });
    return true;
}

void Component::RunCreate() {
    if (created || finishing || !entity->IsActive()) return;
    // Set before the hook runs, so that a nested call cannot start OnCreate again.
    created = true;
    Guarded(this, "OnCreate", [this] { OnCreate(); });
}

void Component::SyncEnabled() {
    const bool shouldLive = created && IsActiveAndEnabled();
    if (shouldLive == live) return;
    // Updated before the hooks, so that one which calls SetEnabled is compared with the new state.
    live = shouldLive;
    if (live) {
        Global<Hooks>().Enlist(*this);
        Guarded(this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(finishing, true)) return;
    // With `finishing` set the component no longer counts as active, so a live one gets OnDisable
    // here, before OnDestroy.
    SyncEnabled();
    if (created) Guarded(this, "OnDestroy", [this] { OnDestroy(); });
    // Comes last so that routines started by those two hooks stop as well.
    StopAllRoutines();
}

void Component::RemoveNow() {
    Finish();
    // The hooks run by Finish may have removed this component already.
    if (!IsAlive()) return;
    CutReferences();
    const auto place =
        std::ranges::find_if(entity->components, [this](const auto& owned) { return owned.get() == this; });
    // Ownership moves to Hooks before the slot is erased, so that erasing does not destroy the
    // component while its own method runs.
    Global<Hooks>().Bury(std::move(*place));
    entity->components.erase(place);
}

}  // namespace ember
