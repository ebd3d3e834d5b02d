/*
 * Builds the minimap from a copy of the level's dungeon. BuildMiniMap prepares the copy and the
 * global piece scales, which the two transform rules read while the copy builds, then starts
 * Bulid. That routine builds, waits a frame, fits the fog's cover to the pieces and scales their
 * root. DestroyDungeon puts heights and scales back for the next floor and removes the copy.
 */
#include "game/minimap/minimap_generator.h"

#include "game/layout/override_volume.h"
#include "game/layout/room_mid_emitter.h"
#include "game/layout/terrain_mesh_baker.h"
#include "game/minimap/minimap_markers.h"
#include "platform/dungeon/dungeon.h"
#include "platform/dungeon/landscape.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

void SizePieces(const DungeonModel* model) {
    auto& scales = Global<MiniMapGenerator::PieceScales>();
    if (const GridModel* grid = AsGrid(model)) {
        scales.minimapGroundScale = {grid->CellSize().x, 1, grid->CellSize().z};
        // With 4-unit cells a wall is 6 long and 2 thick. Centred on a cell's edge it reaches 1
        // past each end, which fills the corner where two walls meet.
        scales.minimapWallScale = {grid->CellSize().x + 2, 1, 2};
    } else if (const auto* city = dynamic_cast<const CityModel*>(model)) {
        // A city's cell size has two components, so its y is the depth along Z.
        scales.minimapGroundScale = {city->CellSize().x, 1, city->CellSize().y};
    }
}

}  // namespace

void MiniMapGenerator::BuildMiniMap(const Dungeon& baseDungeon) {
    if (!miniMapDungeonObject) miniMapDungeonObject = Instantiate(baseDungeon.source);
    Entity& copy = *miniMapDungeonObject;
    miniMapRoot = GetEntity().Find("MinimapItems");
    if (const auto sheets = miniMapRoot->Get<MiniMapSheets>()) sheets->Clear();
    FOWQuad = GetEntity().Find("FOWQuad");
    FOWCamera = FOWQuad->Find("FOWCamera")->Get<Camera>();
    minimapDungeon = copy.Get<Dungeon>();

    copy.SetPosition(Position());
    // The copy can carry the level's own components; left enabled, these four would do their work
    // a second time for the map.
    DisableComponent<Landscape>(copy);
    DisableComponent<RoomMidEmitter>(copy);
    DisableComponent<TerrainMeshBaker>(copy);
    DisableComponent<OverrideVolume>(copy);
    minimapDungeon->themes = miniMapThemes;
    minimapDungeon->config.seed = baseDungeon.config.seed;
    // CalculateLocalBounds looks for the pieces under this root.
    minimapDungeon->propParent = miniMapRoot;

    SetHeight(minimapDungeon->config.worldScale.y * kHeight);
    // Sized from the level's model, because the copy is not built yet.
    SizePieces(baseDungeon.ActiveModel());
    Start(Bulid());
}

Routine MiniMapGenerator::Bulid() {
    minimapDungeon->Build();
    // Clearing for one frame wipes the last floor's fog; with it off again, what the camera draws
    // accumulates.
    FOWCamera->clears = true;
    co_await NextFrame();
    // DestroyDungeon may have run during the frame waited.
    if (!minimapDungeon) co_return;
    // Measured while the root is still unscaled, since the method multiplies by the world scale
    // itself; after the next line the scale would count twice.
    CalculateLocalBounds();
    miniMapRoot->SetLocalScale(minimapDungeon->config.worldScale);
    FOWCamera->clears = false;
}

void MiniMapGenerator::CalculateLocalBounds() {
    constexpr float kMargin = 5;
    // Starts as a point at the origin, so the origin is inside the box even when the pieces all
    // lie to one side.
    Bounds box{kZero, kZero};
    for (const auto& renderer : miniMapRoot->GetAllInChildren<Renderer>()) box.Include(renderer->WorldBounds());

    const Vec3 scale = minimapDungeon->config.worldScale;
    const bool longerOnZ = box.Size().z > box.Size().x;
    // The cover is a square on the longer side: pieces spanning 60 by 40 give 65.
    const float side = (longerOnZ ? box.Size().z : box.Size().x) + kMargin;
    // The height is scaled too, as SetHeight's was: at a y scale of 2 the map is at 2002 and its
    // cover at 2018.
    FOWQuad->SetPosition(Vec3(box.Center().x, kCoverHeight, box.Center().z) * scale);
    FOWQuad->SetLocalScale({side * scale.x, side * scale.z, 1});
    // Orthographic size is half the view's height, so a side of 65 at scale 1 needs 32.5.
    FOWCamera->orthographicSize = (longerOnZ ? scale.z : scale.x) * side * 0.5f;
}

void MiniMapGenerator::DestroyDungeon() {
    SetHeight(kHeight);
    if (miniMapRoot)
        if (const auto sheets = miniMapRoot->Get<MiniMapSheets>()) sheets->Clear();
    if (FOWQuad) FOWQuad->SetLocalScale(kOne).SetPosition({0, 3, 0});
    if (miniMapRoot) miniMapRoot->SetLocalScale(kOne);
    // Without a build so far there is nothing more to undo; the null checks above allow for that
    // case.
    if (!minimapDungeon) return;
    // Before the entity goes, because the dungeon is a component on it.
    minimapDungeon->DestroyDungeon();
    miniMapDungeonObject->DestroyNow();
}

void MiniMapGenerator::SetHeight(float height) {
    GetEntity().SetPosition({Position().x, height, Position().z});
}

void MiniMapGroundTransformRule::GetTransform(const Marker& socket, const DungeonModel* model,
                                              const Mat4& propTransform, RandomStream& random, Vec3& outPosition,
                                              Quat& outRotation, Vec3& outScale) const {
    TransformRule::GetTransform(socket, model, propTransform, random, outPosition, outRotation, outScale);
    // Only the scale is replaced; position and rotation stay the base's.
    outScale = Global<MiniMapGenerator::PieceScales>().minimapGroundScale;
}

void MiniMapWallTransformRule::GetTransform(const Marker& socket, const DungeonModel* model, const Mat4& propTransform,
                                            RandomStream& random, Vec3& outPosition, Quat& outRotation,
                                            Vec3& outScale) const {
    TransformRule::GetTransform(socket, model, propTransform, random, outPosition, outRotation, outScale);
    outScale = Global<MiniMapGenerator::PieceScales>().minimapWallScale;
}

}  // namespace ember
