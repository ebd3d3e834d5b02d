// A dungeon is a file of assets/dungeons/floors/:
//
//   "look"      see LevelLook
//   "layout"    the members of GridConfig; the ranges "rooms", "roomSize" and "corridorLength" are [least, most]
//   "themes"    see LoadThemes; a marker is offered to them in order
//   "treasure"  the theme of its dead ends
//   "terrain"   optional: {"layers": three roles of the look's surfaces, "hills": their height}

#include "content/enemies/enemies.h"
#include "content/world/floor_cover.h"
#include "content/world/floor_shading.h"
#include "content/world/themes.h"
#include "content/world/world.h"
#include "content/world/world_parts.h"
#include "game/layout/override_volume.h"
#include "game/layout/room_mid_emitter.h"
#include "game/layout/terrain_mesh_baker.h"
#include "platform/core/assets.h"
#include "platform/dungeon/landscape.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// About a vertex a metre on a floor of the usual size.
const TerrainConvertInfo kTerrainChunks{.chunks = {12, 12}, .vertices = {12, 12}};

// An absent range leaves the defaults in `least` and `most`. `floor` is the smallest number
// allowed, and equal ends pass: with a floor of 4, [4, 4] is accepted while [3, 8] and [6, 5]
// fail.
void ReadRange(const Json& range, int floor, int& least, int& most) {
    if (!range.Exists()) return;
    least = range[0].AsInt();
    most = range[1].AsInt();
    if (least < floor || most < least) range.Fail("is not a rising range of large enough numbers");
}

GridConfig ReadLayout(const Json& layout) {
    layout.AllowKeys({"rooms", "sideRooms", "roomSize", "corridorLength", "stairChance", "branchChance", "loopChance",
                      "forwardFromFirst", "forwardAlways"});
    GridConfig config;
    ReadRange(layout["rooms"], 4, config.minRooms, config.maxRooms);
    // The smallest room depends on the config's own padding: with a padding of 2, for example, a
    // room size below 5 would be refused.
    ReadRange(layout["roomSize"], config.corridorPadding + 3, config.minRoomSize, config.maxRoomSize);
    ReadRange(layout["corridorLength"], 2, config.minCorridorLength, config.maxCorridorLength);
    // From here on, a missing key falls back to the value that GridConfig starts with.
    config.sideRooms = layout.Get("sideRooms", config.sideRooms);
    config.stairChance = layout.Get("stairChance", config.stairChance);
    config.branchChance = layout.Get("branchChance", config.branchChance);
    config.loopChance = layout.Get("loopChance", config.loopChance);
    config.forwardFromFirst = layout.Get("forwardFromFirst", config.forwardFromFirst);
    config.forwardAlways = layout.Get("forwardAlways", config.forwardAlways);
    return config;
}

void AddTerrain(Entity& root, const Json& settings, const LevelLook& look) {
    settings.AllowKeys({"layers", "hills"});
    auto& terrain = root.AddChild("Terrain").Add<Terrain>();
    for (const Json& role : settings["layers"].Items()) {
        const TextureSlot& surface = look.Surface(role);
        // The layer takes the inverse of the surface's scale, so a scale of 0.25 becomes 4; the
        // scale must not be zero.
        terrain.layers.push_back({surface.texture, 1 / surface.scale.x});
    }

    auto& landscape = root.Add<Landscape>();
    // The landscape and the baker below have to point at the same terrain.
    landscape.terrain = terrain;
    landscape.hillHeight = settings["hills"].AsFloat();
    landscape.noise = GroundNoise;

    auto& baker = root.Add<TerrainMeshBaker>();
    baker.sourceTerrain = terrain;
    baker.convertInfo = kTerrainChunks;
    // Splat is set here because the layers are to be blended in one material.
    baker._2TexMaterial.shader = Shader::Splat;
}

}  // namespace

// The name at `index` picks both the floor's file and the template under "Dungeons/", so the two
// must be named alike; the same index goes to the enemy spawner.
void AssembleDungeon(Entity& root, int index) {
    const std::string name = kDungeons.at(index);
    const Json file = LoadAsset("dungeons/floors/" + name + ".json");
    file.AllowKeys({"look", "layout", "themes", "treasure", "terrain"});
    // Shared by the dungeon's themes and the treasure theme, which are all loaded with this one
    // look.
    const auto look = std::make_shared<const LevelLook>(file["look"]);
    look->AddAtmosphere(root);

    auto& dungeon = root.Add<Dungeon>();
    dungeon.source = LoadTemplate("Dungeons/" + name);
    dungeon.config.ambient = look->ambient;
    dungeon.config.layout = ReadLayout(file["layout"]);
    dungeon.themes = LoadThemes(file["themes"], look);

    root.Add<RoomMidEmitter>();
    root.Add<FloorShading>();
    // Finds its tiles by FloorShading::kTileName, and lays no cover on a floor where no prop with
    // a mesh has that name.
    root.Add<FloorCover>();
    auto& treasure = root.Add<OverrideVolume>();
    treasure.TreasureRoomTheme = LoadTheme(file["treasure"], look);
    // A bare entity with just a ThemeVolume, handed over as a template so that OverrideVolume has
    // something to make volumes from.
    treasure.themeVolumeTemplate = Template("TreasureVolume", [](Entity& volume) { volume.Add<ThemeVolume>(); });
    // Without this key the level gets no Terrain, Landscape or TerrainMeshBaker at all.
    if (file.Has("terrain")) AddTerrain(root, file["terrain"], *look);
    AddEnemySpawner(root, index);
}

}  // namespace ember
