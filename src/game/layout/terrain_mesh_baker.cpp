/*
 * Replaces the source terrain with ordinary mesh entities once the dungeon is built. The terrain
 * is converted to meshes, _2TexMaterial is filled from its layers, and each mesh is then split or
 * kept whole and shown. PieceMaterial copies _2TexMaterial, so the filling has to come first.
 * Several pieces become children of "TerrainMesh", which OnDungeonDestroyed empties again.
 */
#include "game/layout/terrain_mesh_baker.h"

#include "game/build_stopwatch.h"
#include "game/temp_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"

namespace ember {

// Each chunk goes in pieces by the layers that weigh something on them, each with a material that reads only those;
// without a splat map the chunks stay whole.
void TerrainMeshBaker::OnPostDungeonBuild(Dungeon&, const DungeonModel&) {
    if (!sourceTerrain) return;
    BuildStopwatch watch;
    const std::vector<MeshPtr> meshes = ConvertTerrain(*sourceTerrain, convertInfo);
    // Called for its effect as well: a non-null result means that _2TexMaterial now holds the
    // terrain's layers.
    const bool splat = !meshes.empty() && GenerateMaterial_Splatmap_Legacy();
    std::vector<std::pair<MeshPtr, Material>> shown;
    const Bitmap weights = splat ? LayerWeights(*sourceTerrain) : Bitmap();
    for (const MeshPtr& mesh : meshes) {
        if (!splat) {
            shown.emplace_back(mesh, _2TexMaterial);
            continue;
        }
        for (TerrainPiece& piece : SplitByLayers(*mesh, weights)) shown.emplace_back(piece.mesh, PieceMaterial(piece));
    }
    if (shown.size() == 1) {
        Show(GetEntity(), shown.front().first, shown.front().second);
    } else {
        // Also reached with nothing to show, when the loop never touches the parent.
        const Ref<Entity> parent = FindEntity("TerrainMesh");
        for (const auto& [mesh, material] : shown) AddChunk(*parent, mesh, material);
    }
    // Left active, the terrain would stand alongside the meshes made from it.
    sourceTerrain->GetEntity().SetActive(false);
    watch.Lap("terrain");
}

Material TerrainMeshBaker::PieceMaterial(const TerrainPiece& piece) const {
    // A copy, so that the textures dropped here stay in the shared material for the next piece.
    Material material = _2TexMaterial;
    // Bit i stands for layer i: a mask of 5 keeps slots 0 and 2 and empties the others.
    for (std::size_t i = 0; i < material.splats.size(); ++i)
        if (!(piece.layers >> i & 1)) material.splats[i].texture = nullptr;
    if (piece.whole) material.control.texture = nullptr;
    return material;
}

void TerrainMeshBaker::Show(Entity& object, const MeshPtr& mesh, const Material& material) const {
    // A renderer that is already there is reused, so showing another mesh on the same entity
    // replaces the last.
    Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer) renderer = object.Add<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = material;
}

void TerrainMeshBaker::AddChunk(Entity& parent, const MeshPtr& mesh, const Material& material) const {
    Entity& chunk = parent.AddChild(mesh->name).SetLayer("Ground").SetLocalPosition(sourceTerrain->Position());
    Show(chunk, mesh, material);
    AddLightCatcher(chunk, mesh->LocalBounds());
}

// Each refusal comes before the first write, so a null result never leaves the material half
// filled.
Material* TerrainMeshBaker::GenerateMaterial_Splatmap_Legacy() {
    const std::vector<TexturePtr> splatMaps = ExtractSplatMaps(*sourceTerrain);
    if (splatMaps.empty()) return nullptr;
    const TerrainLayerInfo layers = ExtractLayerInfo(*sourceTerrain);
    if (layers.usedTexturesCount == 0 || layers.diffuse.empty()) {
        Log::Warning("usedTexturesCount == 0");
        return nullptr;
    }
    // The loop below indexes the slots by layer, so a count beyond them must stop here.
    if (layers.usedTexturesCount > std::ssize(_2TexMaterial.splats)) {
        Log::Warning("Shader not found: Splat with {} textures", layers.usedTexturesCount);
        return nullptr;
    }

    if (splatMaps.size() == 1) _2TexMaterial.control.texture = splatMaps.front();
    for (int i = 0; i < layers.usedTexturesCount; ++i) {
        // Only the x scale is used, for both directions: a layer scaled (8, 4) repeats as (8, 8).
        _2TexMaterial.splats[i] = {layers.diffuse[i], Vec2(layers.uvScales[i].x)};
    }
    return &_2TexMaterial;
}

void TerrainMeshBaker::OnDungeonDestroyed(Dungeon&) {
    const Ref<Entity> parent = FindEntity("TerrainMesh");
    if (!parent) return;
    // A scale left on the parent would pass to the next build's chunks.
    parent->SetLocalScale(kOne);
    for (const auto& chunk : parent->Children()) chunk->Destroy();
}

}  // namespace ember
