/*
 * Turns a model's description into meshes, a skeleton, a controller and attachment points, and
 * hangs the result on entities. LoadModel has Generate build a model on first use and keeps it in
 * a library reached through Global. AttachModel and AddAnimator both fetch from there, so entities
 * given the same name share its meshes. The remaining functions work on entities that already
 * carry renderers: two measure the meshes vertex by vertex in their current pose, and two change
 * which meshes a renderer holds for small sizes and crowds.
 */
#include "platform/modelling/model.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/animation/animator.h"
#include "platform/animation/controller.h"
#include "platform/animation/rig.h"
#include "platform/core/log.h"
#include "platform/modelling/armature.h"
#include "platform/modelling/controller_generator.h"
#include "platform/modelling/mesh_generator.h"
#include "platform/modelling/model_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// How far, in metres, the surfaces of a character's coarse mesh may lie from those of its full one.
constexpr float kCoarseStray = 0.05f;
// And those of its crowd mesh, where a thin part keeps the coarse mesh's outline.
constexpr float kCrowdStray = 0.12f;

struct ModelLibrary {
    // A std::map does not move its values, so the references that LoadModel hands out stay valid
    // as more models arrive. std::less<> allows a lookup by string_view without building a string.
    std::map<std::string, Model, std::less<>> models;
};

Model Generate(std::string_view name) {
    const ModelSource source = ModelSource::Load(name);
    const Armature armature(source);

    Model model;
    model.mesh = std::make_shared<Mesh>(GenerateMesh(source, armature));
    model.mesh->name = name;
    // A prop's coarse mesh is a model of its own, made for its size on the screen, and not an heir's: a ruby made
    // from a gem in other colours would show the gem's colours small.
    if (const Json coarse = source.settings.Newest()["coarse"]; coarse.Exists() && source.bones.entries.empty()) {
        const ModelSource far = ModelSource::Load(coarse.AsString());
        if (!far.bones.entries.empty()) coarse.Fail("names a model with bones");
        model.coarse = std::make_shared<Mesh>(GenerateMesh(far, Armature(far)));
        model.coarse->name = fmt::format("{} (coarse)", name);
    }
    // The simpler meshes come from the same source and armature as the full one, so one rig's
    // matrices fit all three.
    if (!source.bones.entries.empty()) {
        model.skeleton = std::make_shared<Skeleton>(armature.Scaled(source.scale));
        model.coarse = std::make_shared<Mesh>(GenerateMesh(source, armature, kCoarseStray));
        model.coarse->name = fmt::format("{} (coarse)", name);
        model.crowd = std::make_shared<Mesh>(GenerateMesh(source, armature, kCrowdStray, kCoarseStray));
        model.crowd->name = fmt::format("{} (crowd)", name);
    }
    // This stands outside the check for bones, so a prop with states gets a controller too.
    // Without states the pointer stays null, which AddAnimator takes to mean that there are no
    // clips.
    if (Controller controller = GenerateController(source, armature, *model.mesh); !controller.states.empty()) {
        model.controller = std::make_shared<Controller>(std::move(controller));
    }
    for (const Entry& point : source.points.entries) {
        point.AllowKeys({"at", "turn", "bone"});
        // -1 marks a point that no bone carries; AttachModel leaves such a point fixed to the
        // entity.
        const int bone = point["bone"].Exists() ? armature.Require(point["bone"].AsString(), point["bone"]) : -1;
        // The offset is scaled as the skeleton is: 0.5 at a scale of 2 becomes 1.
        model.points.push_back(
            {point.name, bone, point.Get("at", kZero) * source.scale, Euler(point.Get("turn", kZero))});
    }
    return model;
}

MeshRenderer& AddRenderer(Entity& entity, const Model& model) {
    if (!model.skeleton) {
        auto& prop = entity.Add<MeshRenderer>(model.mesh);
        prop.coarse = model.coarse;
        return prop;
    }
    auto& renderer = entity.Add<SkinnedRenderer>(model.mesh);
    renderer.coarse = model.coarse;
    renderer.crowd = model.crowd;
    // The callback tests its Ref on each call, so once the rig is gone it leaves the matrices as
    // they are.
    renderer.pose = [rig = Ref<Rig>(&entity.Add<Rig>(model.skeleton))](std::vector<Mat4>& bones) {
        if (rig) rig->WriteSkinMatrices(bones);
    };
    return renderer;
}

}  // namespace

const Model& LoadModel(std::string_view name) {
    auto& models = Global<ModelLibrary>().models;
    if (const auto found = models.find(name); found != models.end()) return found->second;
    // The entry is made before generation and stays if that fails, so a faulty model logs its
    // error once and later calls get the same empty mesh.
    Model& model = models[std::string(name)];
    try {
        model = Generate(name);
    } catch (const DataError& error) {
        Log::Error("model {}: {}", name, error.what());
        model.mesh = std::make_shared<Mesh>();
    }
    return model;
}

MeshRenderer& AttachModel(Entity& entity, std::string_view name) {
    const Model& model = LoadModel(name);
    // The renderer comes first because this call also adds the rig that the points below look up.
    MeshRenderer& renderer = AddRenderer(entity, model);
    renderer.material.name = name;
    for (const AttachmentPoint& point : model.points) {
        Entity& child = entity.AddChild(point.name).SetLocalPose(point.offset, point.turn, kOne);
        if (model.skeleton && point.bone >= 0) entity.Get<Rig>()->Carry(child, point.bone, point.offset, point.turn);
    }
    return renderer;
}

Animator& AddAnimator(Entity& entity, std::string_view name) {
    const Model& model = LoadModel(name);
    if (model.controller) return entity.Add<Animator>(model.controller);
    Log::Error("model {}: it has no clips to play", name);
    // The caller gets a reference either way, so without clips the animator is given a controller
    // that has nothing in it.
    return entity.Add<Animator>(std::make_shared<Controller>());
}

Animator& AttachCharacter(Entity& entity, std::string_view name) {
    // Both calls load by the same name, so the second finds what the first generated.
    AttachModel(entity.AddChild("Model"), name);
    return AddAnimator(entity, name);
}

// Each vertex follows only the first bone in its weights, without blending, so around joints the
// box can differ a little from a blended surface.
Bounds PosedBounds(Entity& entity) {
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : entity.GetAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->mesh;
        std::vector<Mat4> bones;
        // Without a rig the list stays empty, and the vertices are taken at rest.
        if (const Ref<Rig> rig = renderer->Sibling<Rig>()) rig->WriteSkinMatrices(bones);
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            const Vec4 rest(mesh.positions[i], 1);
            bounds.Include(
                renderer->GetEntity().ToWorld(bones.empty() ? rest : bones[mesh.weights[i].bones[0]] * rest));
        }
    }
    return bounds;
}

LowestPart FindLowestPart(Entity& entity, std::span<const std::string_view> among) {
    LowestPart lowest;
    for (const Ref<MeshRenderer>& renderer : entity.GetAllInChildren<MeshRenderer>()) {
        const Mesh& mesh = *renderer->mesh;
        const Ref<Rig> rig = renderer->Sibling<Rig>();
        std::vector<Mat4> bones;
        if (rig) rig->WriteSkinMatrices(bones);
        // The name that `among` is matched against: that of the vertex's first bone, or the
        // entity's where there are no matrices.
        const auto boneName = [&](size_t vertex) -> const std::string& {
            return bones.empty() ? renderer->GetEntity().Name()
                                 : rig->GetSkeleton().bones[mesh.weights[vertex].bones[0]].name;
        };
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            if (!among.empty() && std::ranges::find(among, boneName(i)) == among.end()) continue;
            const Vec4 rest(mesh.positions[i], 1);
            const float y =
                renderer->GetEntity().ToWorld(bones.empty() ? rest : bones[mesh.weights[i].bones[0]] * rest).y;
            // Strictly lower, so among vertices of equal height the first one found names the
            // bone.
            if (y < lowest.y) lowest = {y, boneName(i)};
        }
    }
    return lowest;
}

void KeepFullDetail(Entity& entity) {
    // The move empties the renderer's `coarse`. Only the renderer's own pointers change; the
    // shared Model keeps its meshes.
    for (const Ref<SkinnedRenderer>& renderer : entity.GetAllInChildren<SkinnedRenderer>(true))
        renderer->crowd = std::move(renderer->coarse);
}

void DrawAsInCrowd(Entity& entity) {
    // Both meshes are needed, so a renderer that KeepFullDetail has already left without a coarse
    // mesh is not touched.
    for (const Ref<SkinnedRenderer>& renderer : entity.GetAllInChildren<SkinnedRenderer>(true))
        if (renderer->coarse && renderer->crowd) renderer->coarse = renderer->crowd;
}

}  // namespace ember
