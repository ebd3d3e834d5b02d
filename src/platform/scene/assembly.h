#pragma once

#include <functional>

#include "platform/scene/entity.h"

namespace ember {

// Internal to the scene model.
class Assembly {
public:
    // Adds a child and holds back its hooks until `assemble` has returned. If that throws, the child is gone.
    static Entity& AddChild(Entity& parent, std::string name, const std::function<void(Entity&)>& assemble) {
        Entity& entity = parent.AddChild(std::move(name));
        entity.held = true;
        entity.active = false;
        try {
            assemble(entity);
        } catch (...) {
            entity.DestroyNow();
            throw;
        }
        entity.held = entity.dying;
        entity.RefreshActive();
        return entity;
    }
};

}  // namespace ember
