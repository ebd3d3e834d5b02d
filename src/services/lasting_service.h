#pragma once

#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace ember {

inline Entity& CreateLastingEntity(std::string name) {
    Entity& entity = Entity::Create(std::move(name));
    Scenes::KeepAcrossScenes(entity);
    return entity;
}

// For the services of which every scene brings a copy, and of which the first serves for the whole run.
template <class Service>
Ref<Service>& ServiceInUse() {
    return Global<Ref<Service>>();
}

// From the creation hook. The first outlasts scene changes from now on; for a later one this answers false.
template <class Service>
bool TakeOffice(Service& service) {
    if (ServiceInUse<Service>()) return false;
    ServiceInUse<Service>() = service;
    Scenes::KeepAcrossScenes(service.GetEntity());
    return true;
}

}  // namespace ember
