/*
 * Hands out copies of an entity and uses them again. A copy is free exactly when its own active
 * switch is off, so taking one switches it on and switching it off gives it back. Copies are made
 * up to the set size at the first take, or earlier through Prepare.
 */
#include "platform/scene/pool.h"

#include "platform/scene/entity.h"

namespace ember {

Ref<Entity> Pool::Take(Vec3 position, Quat rotation) {
    return TakePosed(position, rotation, nullptr);
}
Ref<Entity> Pool::Take(Entity& at) {
    return TakePosed(at.Position(), at.Rotation(), &at);
}

Ref<Entity> Pool::Take() {
    Pooled* copy = NextFree();
    if (!copy) return nullptr;
    copy->takenAt = nullptr;
    return copy->GetEntity().SetActive(true);
}

Ref<Entity> Pool::TakePosed(Vec3 position, Quat rotation, Entity* at) {
    Pooled* copy = NextFree();
    if (!copy) return nullptr;
    copy->takenAt = at;
    // Placed before it is switched on, so that the hooks this sets off see the final pose and
    // takenAt.
    return copy->GetEntity().SetPosition(position).SetRotation(rotation).SetActive(true);
}

void Pool::DisableAll() {
    for (const Ref<Entity>& entity : InUse())
        if (entity) entity->SetActive(false);
}

std::vector<Ref<Entity>> Pool::InUse() const {
    std::vector<Ref<Entity>> used;
    // Asks for the copy's own switch, so copies in use still count while the pool is inactive.
    for (const Ref<Pooled>& copy : copies)
        if (copy && copy->GetEntity().IsActiveSelf()) used.emplace_back(copy->GetEntity());
    return used;
}

void Pool::Prepare() {
    while (std::ssize(copies) < size) AddCopy();
}

Pooled& Pool::AddCopy() {
    return *copies.emplace_back(InstantiateInactive(what, GetEntity()).Add<Pooled>());
}

// Round robin: the copy freed longest ago tends to go first, and a search rarely passes many in use.
Pooled* Pool::NextFree() {
    Prepare();
    for (size_t tries = 0; tries < copies.size(); ++tries) {
        // The cursor carries on from the last call: at 4 with three copies, 4 % 3 = 1 starts at
        // the second.
        Ref<Pooled>& copy = copies[cursor++ % copies.size()];
        // A copy that was destroyed is replaced in its slot.
        if (!copy) copy = InstantiateInactive(what, GetEntity()).Add<Pooled>();
        if (!copy->GetEntity().IsActiveSelf()) return copy.Get();
    }
    return mayGrow ? &AddCopy() : nullptr;
}

}  // namespace ember
