#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace ember {

class Collider;
class Entity;
struct Collision;

// What an animation event or a message by name carries.
struct Message {
    float number = 0;
    std::string text;
};

// One behaviour of an entity. Its constructor must not touch the entity; that is for OnCreate.
class Component : public Object {
public:
    Component();
    ~Component() override;

    Entity& GetEntity() const { return *entity; }
    // The entity's world position.
    Vec3 Position() const;
    // Another component of the same entity, or none. Needs entity.h.
    template <class T>
    Ref<T> Sibling() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an entity that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Removes this component alone, at the end of the frame.
    void Remove();

    // Runs the routine up to its first wait. On an inactive entity it does not run at all.
    // Deactivating the entity ends its routines; disabling the component does not.
    RoutineHandle Start(Routine routine);
    RoutineHandle Start(std::string_view name, Routine routine);
    // Every copy that was started under the name.
    void StopRoutine(std::string_view name);
    void StopRoutine(const RoutineHandle& routine) { routine.Stop(); }
    void StopAllRoutines();

    // On scaled time. Invocations outlast StopAllRoutines and deactivation, but not the component.
    void Invoke(std::string_view name, float delay, std::function<void()> action);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> action);
    // Without a name, all of them.
    void CancelInvoke(std::string_view name = {});
    bool IsInvoking(std::string_view name) const;

    // Names a handler for animation events and messages; best called from the constructor. The method
    // takes nothing, a number or a text. Naming again replaces the handler.
    template <class T, class Result, class... Argument>
    void Handle(std::string_view name, Result (T::*method)(Argument...)) {
        Handle(name, [self = static_cast<T*>(this), method]([[maybe_unused]] const Message& message) {
            (self->*method)(Unpack<std::remove_cvref_t<Argument>>(message)...);
        });
    }
    void Handle(std::string_view name, std::function<void(const Message&)> handler);
    bool Handles(std::string_view name) const;

    // Once, when the entity first becomes active, whether or not the component is enabled. In a template
    // or scene, all creation hooks run (parents first, in order of adding) before any OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnCreate.
    virtual void OnDestroy() {}
    virtual void OnLayerChanged() {}
    // Once after Entity::WatchPose, when the entity's world pose next changes. It must not touch the hierarchy.
    virtual void OnMoved() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

private:
    friend class Entity;
    friend class Hooks;
    friend class Scheduler;
    friend class TriggerContacts;
    enum Hook : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kTriggerStay = 8 };

    // Override these freely. The versions here report that the hook is unused, so that it costs nothing
    // from then on; they are private so that an override cannot call them.
    virtual void OnFixedUpdate() { unusedHooks |= kFixedUpdate; }
    virtual void OnUpdate() { unusedHooks |= kUpdate; }
    virtual void OnLateUpdate() { unusedHooks |= kLateUpdate; }
    virtual void OnTriggerStay(Collider& /*other*/) { unusedHooks |= kTriggerStay; }

    template <class Value>
    static Value Unpack(const Message& message) {
        if constexpr (std::is_arithmetic_v<Value>)
            return static_cast<Value>(message.number);
        else
            return message.text;
    }
    bool Deliver(std::string_view name, const Message& message);
    void RunCreate();
    void SyncEnabled();
    void Finish();
    void RemoveNow();

    struct Handler;
    Entity* entity = nullptr;
    std::vector<Handler> handlers;
    std::vector<std::weak_ptr<Task>> tasks;
    bool enabled = true;
    bool created = false;
    bool live = false;  // Between OnEnable and OnDisable.
    bool started = false;
    bool finishing = false;
    uint8_t unusedHooks = 0;
    uint8_t listedHooks = 0;
};

}  // namespace ember
