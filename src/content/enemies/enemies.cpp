/*
 * Registers the enemies' templates and fits out the game scene, the dungeons and the arenas with
 * what populates them. Casts come from enemies/casts.json by table and row. Monster names in them
 * become templates here, while the names of uniques and bosses are handed on as plain strings. The
 * scene's spawner and waypoint generator hang on the game manager's own entity, and dungeons reach
 * that spawner through the manager, so the game scene has to be fitted out before a dungeon is
 * created.
 */
#include "content/enemies/enemies.h"

#include "content/enemies/enemy_parts.h"
#include "content/game_scene/game_scene.h"
#include "enemies/enemy_spawner.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/spawn_enemy_portal.h"
#include "enemies/surroundings.h"
#include "enemies/wave_manager.h"
#include "enemies/waypoint_generator.h"
#include "game/gamemanager.h"
#include "game/waypoint.h"
#include "platform/core/assets.h"
#include "platform/modelling/model.h"
#include "platform/render/particle_system.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr const char* kPortalPath = "Enemy/WavePortal";

// `places` picks the table, "dungeons" or "arenas", and `index` the row in it. A new key in a row
// has to be listed here as well.
Json LoadCast(std::string_view places, int index) {
    const Json cast = LoadAsset("enemies/casts.json")[places][index];
    cast.AllowKeys({"monsters", "uniques", "bosses"});
    return cast;
}

// Tells the boss placer who may keep the dungeon that it is part of.
class DungeonKeepers : public Component {
public:
    explicit DungeonKeepers(std::vector<std::string> names) : names(std::move(names)) {}

    // Replaces the whole list in the spawner, so the dungeon created last decides. Without a game
    // manager the names go nowhere; with one, its heroAndDKSpawner must already be set.
    void OnCreate() override {
        if (const Ref<Gamemanager> game = Gamemanager::Instance()) game->heroAndDKSpawner->DKNameList = names;
    }

private:
    std::vector<std::string> names;
};

// Model and effect hang on the turned gate, so the portal's own rotation and its spawn_dummy stay
// unturned.
void BuildWavePortal(Entity& portal) {
    // Turned to face the camera.
    Entity& gate = portal.AddChild("Gate").SetLocalRotation(Euler(0, 225, 0));
    AttachModel(gate, "props/wave_portal");
    AddEffect(gate, "enemy/wave_portal");
    portal.Add<SpawnEnemyPortal>().spawn_dummy = portal.AddChild("spawn_dummy");
}

}  // namespace

void RegisterEnemies() {
    RegisterEnemyKinds();
    RegisterEnemyShots();
    RegisterChampionSkills();
    RegisterEnemyHealthBar();
    RegisterTemplate(kPortalPath, BuildWavePortal);
}

void AddEnemiesToGameScene(GameScene& scene) {
    scene.root.AddChild("Enemies");
    scene.root.AddChild("WaveFriends");
    Entity& controller = scene.manager.GetEntity();
    scene.manager.heroAndDKSpawner = controller.Add<HeroAndDKSpawn>();

    auto& waypoints = controller.Add<WaypointGenerator>();
    waypoints.waypointTemplate = LoadTemplate(Waypoint::kTemplatePath);
    waypoints.waypointParent = scene.root.AddChild("Waypoints");
    scene.manager.WayGen = waypoints;

    AddWaveProgress(scene.hud);
    AddEnemyTopBar(scene.hud);
}

void AddEnemySpawner(Entity& dungeon, int dungeonIndex) {
    const Json cast = LoadCast("dungeons", dungeonIndex);
    auto& spawner = dungeon.Add<EnemySpawner>();
    // One entry for each name: a monster listed twice gets two entries.
    for (const std::string& name : cast["monsters"].AsStrings()) spawner.SpwanInfo.push_back({EnemyTemplate(name)});
    spawner.UniqueMonList = cast["uniques"].AsStrings();
    // The names travel in a component because the list they belong in hangs on the game manager
    // and not on the dungeon.
    dungeon.Add<DungeonKeepers>(cast["bosses"].AsStrings());
}

void AddWaveManager(Entity& arenaRoot, int arenaIndex, const ArenaSpots& spots) {
    const Json cast = LoadCast("arenas", arenaIndex);
    auto& wave = arenaRoot.AddChild("WaveManager").Add<WaveManager>();
    for (const std::string& name : cast["monsters"].AsStrings())
        wave.enemy_melee_prefabs.push_back(EnemyTemplate(name));
    wave.UniqueMonList = cast["uniques"].AsStrings();
    // Unlike in a dungeon, the names go straight to the component that holds the wave run.
    wave.DKNameList = cast["bosses"].AsStrings();
    wave.enemyPortalprefab = LoadTemplate(kPortalPath);
    wave.ExitPortal = LoadTemplate("Dungeons/ExitPortal");
    wave.ambient_color = spots.ambient;
    // Inside the arena, so that open portals go with it.
    wave.WavePortals = arenaRoot.AddChild("WavePortals");

    Entity& dummies = arenaRoot.AddChild("dummies");
    wave.dummy_start = dummies.AddChild("dummy_start").SetPosition(spots.start);
    wave.dummy_chest = dummies.AddChild("dummy_chest").SetPosition(spots.chest);
    wave.dummy_exitportal = dummies.AddChild("dummy_exitportal").SetPosition(spots.exit);
    wave.dummy_portals = dummies.AddChild("dummy_portals");
    // Groups keep the order of the spots: lists of 3 and 4 places give two "Group" children with 3
    // and 4 "Portal" children.
    for (const std::vector<Vec3>& places : spots.portalGroups) {
        Entity& group = wave.dummy_portals->AddChild("Group");
        for (const Vec3& place : places) group.AddChild("Portal").SetPosition(place);
    }
}

}  // namespace ember
