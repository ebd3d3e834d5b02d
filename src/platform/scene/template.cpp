/*
 * Turns registered recipes into entities. Templates are kept by path in one catalogue, and a
 * handle shares its recipe with its copies. The Instantiate functions all go through Make(), which
 * assembles a child, lets the caller adjust it and notes on it which template it came from.
 * InstantiateCopy() relies on that note to run the same recipe again.
 */
#include "platform/scene/template.h"

#include <map>

#include "platform/core/log.h"
#include "platform/scene/assembly.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

struct Catalogue {
    std::map<std::string, Template, std::less<>> templates;
};

struct MadeFrom : Component {
    explicit MadeFrom(Template what) : what(std::move(what)) {}
    Template what;
};

template <class Finish>
Entity& Make(const Template& what, const Ref<Entity>& parent, Finish finish) {
    // `finish` comes after the recipe, so that its pose or switched-off state wins, yet is still
    // part of the assembly, before creation hooks run.
    return Assembly::AddChild(parent ? *parent : Scenes::MainRoot(), what.Name(), [&](Entity& entity) {
        what.ApplyTo(entity);
        finish(entity);
        entity.Add<MadeFrom>(what);
    });
}

void CopyAttachments(const Entity& original, Entity& copy) {
    // A child whose name is found in the copy is only descended into. One without such a twin is
    // copied if a template made it, and otherwise left out.
    for (const Ref<Entity>& child : original.Children()) {
        if (const Ref<Entity> twin = copy.Find(child->Name())) {
            CopyAttachments(*child, *twin);
        } else if (child->Get<MadeFrom>()) {
            InstantiateCopy(*child, copy);
        }
    }
}

}  // namespace

struct Template::Recipe {
    std::string path;
    Assemble assemble;
};

Template::Template(std::string path, Assemble assemble)
    : recipe(std::make_shared<Recipe>(Recipe{std::move(path), std::move(assemble)})) {}

const std::string& Template::Path() const {
    static const std::string none;
    return recipe ? recipe->path : none;
}

std::string Template::Name() const {
    // "props/Crate" gives "Crate". Without a slash rfind() gives npos, and adding 1 wraps it to 0,
    // so the whole path is the name.
    return Path().substr(Path().rfind('/') + 1);
}

void Template::ApplyTo(Entity& entity) const {
    if (!recipe) throw NoneError("used an empty template");
    recipe->assemble(entity);
}

Template RegisterTemplate(std::string path, Template::Assemble assemble) {
    // On a duplicate path try_emplace keeps the first recipe, and that one is returned.
    const auto [entry, isNew] = Global<Catalogue>().templates.try_emplace(path, path, std::move(assemble));
    if (!isNew) Log::Error("The template \"{}\" is registered twice", path);
    return entry->second;
}

Template LoadTemplate(std::string_view path) {
    const auto& templates = Global<Catalogue>().templates;
    const auto found = templates.find(path);
    return found == templates.end() ? Template() : found->second;
}

std::vector<std::string> TemplatePaths() {
    std::vector<std::string> paths;
    for (const auto& entry : Global<Catalogue>().templates) paths.push_back(entry.first);
    return paths;
}

Entity& Instantiate(const Template& what, const Ref<Entity>& parent) {
    return Make(what, parent, [](Entity&) {});
}

Entity& Instantiate(const Template& what, Vec3 position, Quat rotation, const Ref<Entity>& parent) {
    return Make(what, parent, [&](Entity& entity) { entity.SetPosition(position).SetRotation(rotation); });
}

Entity& InstantiateCopy(const Entity& original, Entity& parent) {
    // `original` must carry a MadeFrom, as whatever Make() built does.
    Entity& copy = Instantiate(original.Get<MadeFrom>()->what, parent).SetName(original.Name());
    copy.SetLocalPose(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
    CopyAttachments(original, copy);
    return copy;
}

Entity& InstantiateInactive(const Template& what, const Ref<Entity>& parent) {
    return Make(what, parent, [](Entity& entity) { entity.SetActive(false); });
}

}  // namespace ember
