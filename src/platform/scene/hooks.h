#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace ember {

// Who is due a start or per-frame hook, and what is due to be destroyed. Internal to the scene model.
class Hooks {
public:
    void Enlist(Component& component);
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();

    // `target` is an entity or a component.
    void DestroyLater(Object& target, float delay);
    // Keeps the memory of something destroyed until the frame ends, since its code may still be running.
    void Bury(std::unique_ptr<Object> dead) { graveyard.push_back(std::move(dead)); }
    void RunDestruction();
    void EmptyGraveyard() { graveyard.clear(); }

private:
    struct Doomed {
        Ref<Object> target;
        double due;
    };
    void Run(std::vector<Ref<Component>>& list, uint8_t hook, void (Component::*call)(), const char* name);

    std::vector<Ref<Component>> starting, fixedUpdating, updating, lateUpdating;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;
};

}  // namespace ember
