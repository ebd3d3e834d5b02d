/*
 * Keeps the entities in one tree: a hidden top, and below it one root for kept entities and one
 * for each loaded scene. Requests to load or unload are queued as closures until ApplyChanges()
 * runs them, so asking for one leaves the tree as it is. Assembling a scene looks up its recipe
 * and runs it on a new root. The searches walk the same tree from the top down.
 */
#include "platform/scene/scenes.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/scene/assembly.h"
#include "platform/scene/guard.h"

namespace ember {
namespace {

// Breadth first, so that the entity nearest the top wins. `visit` answers whether to stop.
template <class Visit>
void VisitActive(Visit visit) {
    // Scene roots are only starting points, neither visited nor tested for activity. An inactive
    // child is skipped with all below it. The queue holds plain pointers, so `visit` must not
    // destroy entities.
    std::vector<Entity*> queue;
    for (const auto& root : Scenes::Everything().Children()) queue.push_back(root.Get());
    for (size_t next = 0; next < queue.size(); ++next) {
        for (int i = 0; i < queue[next]->ChildCount(); ++i) {
            Entity& child = queue[next]->Child(i);
            if (!child.IsActive()) continue;
            if (visit(child)) return;
            queue.push_back(&child);
        }
    }
}

}  // namespace

Scenes::Scenes() : everything(new Entity("")) {
    everything->active = everything->isSceneRoot = true;
    // Must stay the first child, since Clear() spares index 0 of the top.
    kept = &everything->AddChild("");
    main = everything->AddChild("");
    kept->isSceneRoot = main->isSceneRoot = true;
}

void Scenes::Register(std::string name, std::function<void(Entity&)> assemble) {
    Global<Scenes>().recipes[std::move(name)] = std::move(assemble);
}

void Scenes::Load(std::string name) {
    Global<Scenes>().changes.push_back([name] { Global<Scenes>().Assemble(name, true); });
}

void Scenes::LoadOnTop(std::string name) {
    Global<Scenes>().changes.push_back([name] { Global<Scenes>().Assemble(name, false); });
}

void Scenes::Unload(std::string name) {
    // The name is looked up when the change is applied, so a scene loaded earlier in the same
    // queue is found. The main scene's root is spared.
    Global<Scenes>().changes.push_back([name] {
        Entity* root = Global<Scenes>().RootOf(name);
        if (root && root != &MainRoot()) root->DestroyNow();
    });
}

void Scenes::ApplyChanges() {
    // Taking the list out first leaves whatever a change asks for to the next call, and keeps the
    // loop off a growing list.
    for (const auto& change : std::exchange(Global<Scenes>().changes, {})) Guarded(nullptr, "Changing scenes", change);
}

void Scenes::Assemble(const std::string& name, bool asMain) {
    const auto recipe = recipes.find(name);
    if (recipe == recipes.end()) return Log::Error("There is no scene \"{}\"", name);
    if (asMain) {
        // Scenes on top go first, while the main scene that they lean on is still whole.
        const auto roots = everything->Children();
        for (auto root = roots.rbegin(); root != roots.rend(); ++root)
            if (*root && root->Get() != kept) (*root)->DestroyNow();
    }
    Assembly::AddChild(*everything, name, [&](Entity& root) {
        root.isSceneRoot = true;
        // Set before the recipe runs, so that what it instantiates without a parent lands in the
        // new scene.
        if (asMain) main = root;
        recipe->second(root);
    });
}

Entity* Scenes::RootOf(std::string_view name) const {
    // The kept root is named "" too, and must not pass for a scene.
    return name.empty() ? nullptr : everything->Find(name).Get();
}

bool Scenes::IsLoaded(std::string_view name) {
    return Global<Scenes>().RootOf(name) != nullptr;
}
const std::string& Scenes::MainName() {
    return MainRoot().Name();
}
void Scenes::KeepAcrossScenes(Entity& entity) {
    entity.SetParent(Global<Scenes>().kept);
}
Entity& Scenes::Everything() {
    return *Global<Scenes>().everything;
}

Entity& Scenes::MainRoot() {
    Scenes& scenes = Global<Scenes>();
    // Between the end of one main scene and the start of the next, the kept root stands in.
    return scenes.main ? *scenes.main : *scenes.kept;
}

const std::string& Scenes::NameOf(const Entity& entity) {
    return entity.isSceneRoot ? entity.Name() : NameOf(*entity.parent);
}

void Scenes::Clear() {
    changes.clear();
    while (everything->ChildCount() > 1) everything->Child(everything->ChildCount() - 1).DestroyNow();
    while (kept->ChildCount() > 0) kept->Child(kept->ChildCount() - 1).DestroyNow();
}

Found<Entity> FindEntity(std::string_view path, const char* file, int line) {
    const size_t slash = path.find('/');
    Ref<Entity> found;
    VisitActive([&](Entity& entity) {
        if (entity.Name() != path.substr(0, slash)) return false;
        // "Hall/Door/Lock" looks for an entity Hall, then for "Door/Lock" from there. If that end
        // is missing or inactive, the search goes on to the next Hall.
        const Ref<Entity> end = slash == path.npos ? Ref(entity) : entity.Find(path.substr(slash + 1));
        if (end && end->IsActive()) found = end;
        return static_cast<bool>(found);
    });
    return {found, {found ? std::string() : fmt::format("\"{}\" in any scene", path), file, line}};
}

Ref<Entity> FindEntityWithTag(std::string_view tag) {
    Ref<Entity> found;
    VisitActive([&](Entity& entity) {
        if (entity.Tag() == tag) found = entity;
        return static_cast<bool>(found);
    });
    return found;
}

bool SendByName(std::string_view entityName, std::string_view handler, std::string text) {
    const Ref<Entity> entity = FindEntity(entityName);
    return entity && entity->Send(handler, {.text = std::move(text)});
}

}  // namespace ember
