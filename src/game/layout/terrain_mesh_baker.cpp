#include "game/layout/terrain_mesh_baker.h"

#include "game/build_stopwatch.h"
#include "game/temp_collider.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"

namespace ember {

void TerrainMeshBaker::OnPostDungeonBuild(Dungeon&, const DungeonModel&) {
    if (!sourceTerrain) return;
    BuildStopwatch watch;
    const std::vector<MeshPtr> meshes = ConvertTerrain(*sourceTerrain, convertInfo);
    if (!meshes.empty()) GenerateMaterial_Splatmap_Legacy();
    if (meshes.size() == 1) {
        Show(GetEntity(), meshes.front());
    } else {
        const Ref<Entity> parent = FindEntity("TerrainMesh");
        for (const MeshPtr& mesh : meshes) AddChunk(*parent, mesh);
    }
    sourceTerrain->GetEntity().SetActive(false);
    watch.Lap("terrain");
}

void TerrainMeshBaker::Show(Entity& object, const MeshPtr& mesh) const {
    Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (!renderer) renderer = object.Add<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->material = _2TexMaterial;
}

void TerrainMeshBaker::AddChunk(Entity& parent, const MeshPtr& mesh) const {
    Entity& chunk = parent.AddChild(mesh->name).SetLayer("Ground").SetLocalPosition(sourceTerrain->Position());
    Show(chunk, mesh);
    AddLightCatcher(chunk, mesh->LocalBounds());
}

Material* TerrainMeshBaker::GenerateMaterial_Splatmap_Legacy() {
    const std::vector<TexturePtr> splatMaps = ExtractSplatMaps(*sourceTerrain);
    if (splatMaps.empty()) return nullptr;
    const TerrainLayerInfo layers = ExtractLayerInfo(*sourceTerrain);
    if (layers.usedTexturesCount == 0 || layers.diffuse.empty()) {
        Log::Warning("usedTexturesCount == 0");
        return nullptr;
    }
    if (layers.usedTexturesCount > std::ssize(_2TexMaterial.splats)) {
        Log::Warning("Shader not found: Splat with {} textures", layers.usedTexturesCount);
        return nullptr;
    }

    if (splatMaps.size() == 1) _2TexMaterial.control.texture = splatMaps.front();
    for (int i = 0; i < layers.usedTexturesCount; ++i) {
        _2TexMaterial.splats[i] = {layers.diffuse[i], Vec2(layers.uvScales[i].x)};
    }
    return &_2TexMaterial;
}

void TerrainMeshBaker::OnDungeonDestroyed(Dungeon&) {
    const Ref<Entity> parent = FindEntity("TerrainMesh");
    if (!parent) return;
    parent->SetLocalScale(kOne);
    for (const auto& chunk : parent->Children()) chunk->Destroy();
}

}  // namespace ember
