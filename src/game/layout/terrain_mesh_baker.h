#pragma once

#include "platform/dungeon/dungeon.h"
#include "platform/dungeon/terrain.h"
#include "platform/render/material.h"

namespace ember {

// Turns the template's terrain into plain meshes under "TerrainMesh", which take baked light as any prop does.
class TerrainMeshBaker : public BuildListener {
public:
    void OnPostDungeonBuild(Dungeon& dungeon, const DungeonModel& model) override;
    void OnDungeonDestroyed(Dungeon& dungeon) override;

    // Fills in `_2TexMaterial`; none, with the material untouched, when the terrain has nothing to give it.
    Material* GenerateMaterial_Splatmap_Legacy();

    Ref<Terrain> sourceTerrain;
    TerrainConvertInfo convertInfo;
    Material _2TexMaterial;

private:
    // `_2TexMaterial` reading only the piece's layers.
    Material PieceMaterial(const TerrainPiece& piece) const;
    void Show(Entity& object, const MeshPtr& mesh, const Material& material) const;
    void AddChunk(Entity& parent, const MeshPtr& mesh, const Material& material) const;
};

}  // namespace ember
