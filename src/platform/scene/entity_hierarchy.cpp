/*
 * Moves entities within the tree and finds them by position, path or name. A parent's list of
 * children owns them, so each move takes the pointer out with Detach and must put it into a list
 * again. Scene roots are real parents but Parent() hides them, so Path and Top end just below one.
 */
#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"

namespace ember {

std::string Entity::Path() const {
    return Parent() ? parent->Path() + "/" + name : name;
}

Ref<Entity> Entity::Parent() const {
    return parent && !parent->isSceneRoot ? parent : nullptr;
}

Entity& Entity::Top() {
    return Parent() ? parent->Top() : *this;
}

void Entity::SetParent(const Ref<Entity>& newParent, bool keepWorldPose) {
    Entity& target = newParent ? *newParent : Scenes::MainRoot();
    if (&target == parent || dying) return;
    // Also catches the entity itself as target. A cycle would leave the subtree owning itself, cut
    // off from its scene.
    if (target.IsWithin(*this)) return Log::Error("\"{}\" cannot become its own descendant", Path());

    // Read before the move, because the world pose is derived from the old parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    target.children.push_back(Detach());
    parent = &target;
    // The local pose has not changed, so the setters below might return early; the cached world
    // pose is stale all the same.
    MarkPoseDirty();
    if (keepWorldPose) {
        SetPosition(position).SetRotation(rotation);
        const Vec3 above = target.WorldScale();
        // Divides axis by axis: world scale 6 under a parent of scale 2 becomes local 3. If the
        // parent is flat on some axis, the local scale stays as it was.
        if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
    }
    // The new parent may differ in being active; hooks run only if that changes this entity.
    RefreshActive();
}

std::unique_ptr<Entity> Entity::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise delete the entity.
    std::unique_ptr<Entity> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

bool Entity::IsWithin(const Entity& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Entity& Entity::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw NoneError(fmt::format("\"{}\" has no child {}", Path(), index));
    return *children[index];
}

std::vector<Ref<Entity>> Entity::Children() const {
    std::vector<Ref<Entity>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.emplace_back(child.get());
    return copy;
}

int Entity::SiblingIndex() const {
    const auto place =
        std::ranges::find_if(parent->children, [this](const auto& child) { return child.get() == this; });
    return static_cast<int>(place - parent->children.begin());
}

void Entity::SetSiblingIndex(int index) {
    if (dying) return;
    std::unique_ptr<Entity> self = Detach();
    // The count is taken after Detach: with four siblings three remain, so index 10 becomes 3, the
    // end.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Found<Entity> Entity::Find(std::string_view path, const char* file, int line) const {
    Entity* found = Descend(path);
    return {found, {found ? std::string() : fmt::format("\"{}\" below \"{}\"", path, Path()), file, line}};
}

Entity* Entity::Descend(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        // A dead end does not stop the search. With two children "A", the path "A/B" finds B in
        // the second if the first has none.
        if (Entity* found = child->Descend(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<Entity> Entity::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return child.get();
        // Depth first: a match deep in the first child wins over the second child itself.
        if (auto found = child->FindDescendant(descendantName)) return found;
    }
    return nullptr;
}

}  // namespace ember
