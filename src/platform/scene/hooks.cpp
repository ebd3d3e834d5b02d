/*
 * Runs the start and per-frame hooks of live components and carries out destruction that has come
 * due. A component waits in the starting list first; once started, Enlist puts it on the list of
 * each per-frame hook it may use. The lists hold Refs, so a component may die at any point, and
 * stale entries are dropped after the loops.
 */
#include "platform/scene/hooks.h"

#include "platform/scene/entity.h"
#include "platform/scene/guard.h"
#include "platform/scene/world.h"

namespace ember {

void Hooks::Enlist(Component& component) {
    if (!component.started) {
        starting.emplace_back(component);
        return;
    }
    const auto add = [&component](std::vector<Ref<Component>>& list, uint8_t hook) {
        // Skips a hook already listed, which prevents double calls after switching off and on, and
        // one whose base version has reported it unused.
        if ((component.listedHooks | component.unusedHooks) & hook) return;
        component.listedHooks |= hook;
        list.emplace_back(component);
    };
    add(fixedUpdating, Component::kFixedUpdate);
    add(updating, Component::kUpdate);
    add(lateUpdating, Component::kLateUpdate);
}

void Hooks::RunStarts() {
    // The size is read anew each time, so a component enlisted during an OnStart is still started
    // in this pass.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        if (!component || !component->live || component->started) continue;
        // Set first, or Enlist would put the component back among the starting ones.
        component->started = true;
        Enlist(*component);
        Guarded(component, "OnStart", [component] { component->OnStart(); });
    }
    starting.clear();
}

void Hooks::Run(std::vector<Ref<Component>>& list, uint8_t hook, void (Component::*call)(), const char* name) {
    RunStarts();
    // The count is fixed beforehand, so components listed during the loop wait for the next run.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->live) Guarded(component, name, [=] { (component->*call)(); });
    }
    std::erase_if(list, [hook](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) return true;
        if (component->live && !(component->unusedHooks & hook)) return false;
        // Clearing the bit lets Enlist add the component again when it comes back.
        component->listedHooks &= ~hook;
        return true;
    });
}

void Hooks::RunFixedUpdates() {
    Run(fixedUpdating, Component::kFixedUpdate, &Component::OnFixedUpdate, "OnFixedUpdate");
}
void Hooks::RunUpdates() {
    Run(updating, Component::kUpdate, &Component::OnUpdate, "OnUpdate");
}
void Hooks::RunLateUpdates() {
    Run(lateUpdating, Component::kLateUpdate, &Component::OnLateUpdate, "OnLateUpdate");
}

void Hooks::DestroyLater(Object& target, float delay) {
    doomed.push_back({target, World::Current().clock.scaled + delay});
}

void Hooks::RunDestruction() {
    const double now = World::Current().clock.scaled;
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (doomed[i].due > now) continue;
        // A copy, because destruction may run code that appends to the list and moves its entries.
        const Ref<Object> target = doomed[i].target;
        if (const auto entity = target.As<Entity>())
            entity->DestroyNow();
        else if (const auto component = target.As<Component>())
            component->RemoveNow();
    }
    // Also drops entries not yet due whose target has died some other way.
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

}  // namespace ember
