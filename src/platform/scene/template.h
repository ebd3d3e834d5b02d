#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace ember {

class Entity;

// A recipe for an entity; a cheap handle that may be empty. The function adds components and children to
// a fresh entity. No hook runs until it has returned, so it can wire references in any order.
class Template {
public:
    using Assemble = std::function<void(Entity&)>;

    Template() = default;
    // Instances are named after the last part of the path.
    Template(std::string path, Assemble assemble);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const Template&) const = default;
    const std::string& Path() const;
    std::string Name() const;
    // Adds the recipe's parts to an entity that is being assembled: one template building on another.
    void ApplyTo(Entity& entity) const;

private:
    struct Recipe;
    std::shared_ptr<const Recipe> recipe;
};

Template RegisterTemplate(std::string path, Template::Assemble assemble);
// Empty when nothing is registered under the path.
Template LoadTemplate(std::string_view path);
std::vector<std::string> TemplatePaths();

// The creation hooks run inside these calls, with the pose already set. An empty template throws.
// Without a parent the entity stands at the top of the main scene.
// This one keeps the pose that the template gave, as the local pose.
Entity& Instantiate(const Template& what, const Ref<Entity>& parent = {});
// This one takes a world pose.
Entity& Instantiate(const Template& what, Vec3 position, Quat rotation = kNoRotation, const Ref<Entity>& parent = {});
// A fresh instance of the template that made `original`, with its name and local pose, and likewise of every
// instance that has been attached below it since.
Entity& InstantiateCopy(const Entity& original, Entity& parent);
// Switched off, so that no hook runs yet.
Entity& InstantiateInactive(const Template& what, const Ref<Entity>& parent = {});

}  // namespace ember
