/*
 * Builds and tears down entities, switches them on and off, and searches and messages their
 * components. SetActive and DestroyNow both go through RefreshActive, which first recomputes the
 * active flags of the tree and then lets the components whose entity changed catch up. Destruction
 * switches the tree off, finishes its components, cuts the references to it and only then takes it
 * out of its parent. Code called from these loops may change the lists, so several of them go by
 * index or over Refs.
 */
#include "platform/scene/entity.h"

#include "platform/core/log.h"
#include "platform/scene/guard.h"
#include "platform/scene/hooks.h"
#include "platform/scene/layers.h"
#include "platform/scene/scenes.h"

namespace ember {

Entity::Entity(std::string name) : name(std::move(name)) {}
Entity::~Entity() = default;

Entity& Entity::Create(std::string name) {
    return Scenes::MainRoot().AddChild(std::move(name));
}

Entity& Entity::AddChild(std::string childName) {
    Entity& child = *children.emplace_back(new Entity(std::move(childName)));
    child.parent = this;
    // A new child has no components yet, so the flag can be copied without running any hooks.
    child.active = active;
    return child;
}

void Entity::Destroy(float delay) {
    Global<Hooks>().DestroyLater(*this, delay);
}

void Entity::DestroyNow() {
    // A second call, even from a hook that runs further down, returns here. FinishTree marks the
    // descendants too, so destroying one of them separately then does nothing.
    if (std::exchange(dying, true)) return;
    // This makes SpreadActive compute false whatever activeSelf and the parent say, so the tree is
    // already inactive when FinishTree runs.
    held = true;
    RefreshActive();
    FinishTree();
    CutTree();
    // Detach takes ownership from the parent. The graveyard keeps the memory, as the caller may be
    // a method of something in this tree.
    Global<Hooks>().Bury(Detach());
}

void Entity::FinishTree() {
    dying = true;
    // An index stays usable if the list grows during Finish; an iterator might not.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Finish();
    for (const Ref<Entity>& child : Children())
        if (child) child->FinishTree();
}

void Entity::CutTree() {
    CutReferences();
    for (const auto& component : components) component->CutReferences();
    for (const auto& child : children) child->CutTree();
}

Entity& Entity::SetName(std::string value) {
    name = std::move(value);
    return *this;
}

Entity& Entity::SetTag(std::string value) {
    tag = std::move(value);
    return *this;
}

bool Entity::IsOnLayer(std::string_view layerName) const {
    return LayerName(layer) == layerName;
}

Entity& Entity::SetLayer(int value) {
    // The exchange yields the old layer, so going from 0 to 3 compares 0 with 3 and tells the live
    // components, while setting 3 again ends here.
    if (std::exchange(layer, value) == value) return *this;
    for (size_t i = 0; i < components.size(); ++i)
        if (Component* component = components[i].get(); component->live)
            Guarded(component, "OnLayerChanged", [component] { component->OnLayerChanged(); });
    return *this;
}

Entity& Entity::SetLayer(std::string_view layerName) {
    return SetLayer(LayerIndex(layerName));
}

Entity& Entity::SetLayerRecursively(int value) {
    for (const auto& child : children) child->SetLayerRecursively(value);
    return SetLayer(value);
}

Entity& Entity::SetActive(bool value) {
    // Under an inactive parent activeSelf changes but active does not, so no hook runs until the
    // parent is switched on.
    if (std::exchange(activeSelf, value) != value) RefreshActive();
    return *this;
}

// The flags of the whole tree change before any hook runs, and each hook checks them again:
// an earlier hook may have switched things back or destroyed them.
void Entity::RefreshActive() {
    std::vector<Ref<Component>> affected;
    SpreadActive(affected);
    // Two passes, so that a component being enabled can count on the others in the tree having
    // been through RunCreate.
    for (const auto& component : affected)
        if (component) component->RunCreate();
    for (const auto& component : affected)
        if (component) component->SyncEnabled();
}

void Entity::SpreadActive(std::vector<Ref<Component>>& affected) {
    const bool now = activeSelf && !held && (!parent || parent->active);
    // An unchanged flag ends the walk, since everything below depends on it. A child that is
    // itself switched off stays false when its parent goes on, so nothing beneath it is touched.
    if (std::exchange(active, now) == now) return;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        // Own components go in before those of the children, which gives the parents-first order
        // of the hooks.
        affected.emplace_back(component.get());
    }
    for (const auto& child : children) child->SpreadActive(affected);
}

Component& Entity::Adopt(std::unique_ptr<Component> owned) {
    Component& component = *components.emplace_back(std::move(owned));
    component.entity = this;
    // By now the component is listed and knows its entity, so its hooks can reach its siblings.
    component.RunCreate();
    component.SyncEnabled();
    return component;
}

Component* Entity::FirstComponent(Test test, Reach reach) const {
    for (const auto& component : components)
        if (test(component.get())) return component.get();
    if (reach == Reach::Self) return nullptr;
    if (reach == Reach::Parents) return parent ? parent->FirstComponent(test, reach) : nullptr;
    for (const auto& child : children) {
        // Tests the child's own switch, not the hierarchy, so the search also works inside a tree
        // that is inactive as a whole. The entity it starts from is not tested.
        if (!child->activeSelf && reach == Reach::ActiveChildren) continue;
        if (Component* found = child->FirstComponent(test, reach)) return found;
    }
    return nullptr;
}

std::vector<Component*> Entity::AllComponents(Test test, bool includeInactive) const {
    std::vector<Component*> found;
    const auto gather = [&](const auto& recurse, const Entity& entity) -> void {
        for (const auto& component : entity.components)
            if (test(component.get())) found.push_back(component.get());
        for (const auto& child : entity.children)
            if (child->activeSelf || includeInactive) recurse(recurse, *child);
    };
    gather(gather, *this);
    return found;
}

bool Entity::Send(std::string_view handler, const Message& message) {
    bool handled = false;
    // No stop at the first success: each component gets the message. A handler may destroy the
    // entity, hence the check before each delivery.
    for (size_t i = 0; i < components.size() && IsAlive(); ++i) handled |= components[i]->Deliver(handler, message);
    return handled;
}

bool Entity::Handles(std::string_view handler) const {
    return std::ranges::any_of(components, [handler](const auto& component) { return component->Handles(handler); });
}

}  // namespace ember
