// Baking light into a level's meshes, and merging them.

#include "game/gamemanager.h"
#include "game/mesh_batch_controller.h"
#include "game/vertex_color_point_light.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

// Leaves out what moves or vanishes during play.
std::vector<Entity*> StaticChildren(const Entity& parent) {
    std::vector<Entity*> slots;
    for (const auto& child : parent.Children()) {
        const bool changes = child->IsOnLayer("BreakableObj") || child->IsOnLayer("PlayerOnly");
        // A null keeps the place of a child left out, so each slot's index still equals the
        // child's index.
        slots.push_back(changes ? nullptr : child.Get());
    }
    return slots;
}

}  // namespace

void Gamemanager::PaintAmbient(const char* rootName) {
    for (const auto& child : FindEntity(rootName)->Children()) newColor(*child);
}

void Gamemanager::newColor(Entity& obj) {
    for (int i = 0; i < obj.ChildCount(); ++i) newColor(obj.Child(i));
    const auto renderer = obj.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    Mesh& mesh = *renderer->mesh;
    // Only the first vertex is compared, which spares repainting a mesh that several objects
    // share.
    if (!mesh.colors.empty() && mesh.colors.front() == AmbientColor) return;
    // This overwrites every vertex colour, so painting has to come before BakeLights or the baked
    // light is lost.
    mesh.colors.assign(mesh.positions.size(), AmbientColor);
    mesh.Changed();
}

// Each light is applied once and its entity destroyed, as its effect now lives in the meshes.
// Entries already gone are skipped.
void Gamemanager::BakeLights() {
    for (const auto& light : pointlight) {
        if (!light) continue;
        light->go();
        light->GetEntity().Destroy();
    }
}

// Clearing the list keeps this level's colliders from being handled again with the next one's.
void Gamemanager::RetireTempColliders() {
    for (const auto& collider : TempColliders) {
        if (collider) collider->SetEnabled(false);
    }
    TempColliders.clear();
}

// The grid size is set on the shared batcher before either merge and stays there afterwards. The
// arena passes 60 and false, so only its WaveItems are merged.
void Gamemanager::CombineMesh(const std::string& strNodeName, int gridSize, bool bMinimap) {
    const auto batcher = MeshBatchController::Instance();
    batcher->gridSize = gridSize;
    const auto node = FindEntity(strNodeName);
    if (node && node->ChildCount() > 0) batcher->DungeonCombineMeshes(StaticChildren(*node));

    const Ref<Entity> pieces = bMinimap ? FindEntity("MinimapItems") : Ref<Entity>();
    if (pieces && pieces->ChildCount() > 0) batcher->MinimapCombineMeshes(StaticChildren(*pieces));
}

}  // namespace ember
