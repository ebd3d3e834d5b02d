#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {

// The loaded scenes: one main scene, any number on top of it, and the entities that outlast them all.
class Scenes {
public:
    // `assemble` adds the scene's top entities as children of `root`. No hook runs until it has returned,
    // so within it search with root.Find().
    static void Register(std::string name, std::function<void(Entity& root)> assemble);

    // These three take effect at the end of the frame, in the order asked.
    static void Load(std::string name);
    static void LoadOnTop(std::string name);
    static void Unload(std::string name);
    // Carries out what has been asked for; only between frames.
    static void ApplyChanges();

    static bool IsLoaded(std::string_view name);
    static const std::string& MainName();
    // Moves the entity to the top, where scene changes spare it.
    static void KeepAcrossScenes(Entity& entity);
    // The hidden parent of the main scene's top entities.
    static Entity& MainRoot();
    // The hidden parent of every scene's root.
    static Entity& Everything();
    // The name of the scene that holds the entity; empty for one kept across scenes.
    static const std::string& NameOf(const Entity& entity);

    Scenes();
    // Destroys every entity.
    void Clear();

private:
    void Assemble(const std::string& name, bool asMain);
    Entity* RootOf(std::string_view name) const;

    std::unique_ptr<Entity> everything;
    Entity* kept = nullptr;
    Ref<Entity> main;
    std::map<std::string, std::function<void(Entity&)>, std::less<>> recipes;
    std::vector<std::function<void()>> changes;
};

// These search all scenes, and find only what is active.
// The path's first name may be at any depth; entities nearer the top are preferred.
// Used when it found nothing, what FindEntity gives names the path and the caller.
Found<Entity> FindEntity(std::string_view path, const char* file = __builtin_FILE(), int line = __builtin_LINE());
Ref<Entity> FindEntityWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    return Scenes::Everything().GetInChildren<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    return Scenes::Everything().GetAllInChildren<T>(includeInactive);
}

// The scene's one T (active or not), searched for on first use and again once that one is destroyed.
template <class T>
Ref<T> FindSingleton() {
    struct Cache {
        Ref<T> found;
    };
    Ref<T>& found = Global<Cache>().found;
    if (!found) found = FindComponent<T>(true);
    return found;
}

// Calls the named handler of the named entity; false when there is neither.
bool SendByName(std::string_view entityName, std::string_view handler, std::string text = {});

}  // namespace ember
