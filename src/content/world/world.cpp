#include "content/world/world.h"

#include "combat/post_effect_grayscale.h"
#include "content/game_scene/game_scene.h"
#include "content/world/world_parts.h"
#include "game/gamemanager.h"
#include "game/mesh_batch_controller.h"
#include "game/shadow_manager.h"
#include "game/top_camera.h"
#include "game/waypoint.h"
#include "platform/audio/sound_source.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/layers.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

// The themes' facing rules and the painted relief of every surface assume this yaw.
const Vec3 kCameraAngles{50, 45, 0};
constexpr float kCameraDistance = 23;
// Wide enough that from a room's middle the way on in its far wall, and the head of its arch, show below the HP bars,
// the wallet and the step bar at the top of the picture: at 35 degrees a fifth of the ways on of the first floors lay
// under them, and a new player took room after room for a dead end.
constexpr float kFieldOfView = 40;
// Far enough that a group wakes at the screen's edge rather than in plain view.
constexpr float kWaypointReach = 15;

void AssembleWaypoint(Entity& waypoint) {
    waypoint.SetLayer("HeroOnly").Add<SphereCollider>(kWaypointReach).SetTrigger().SetEnabled(false);
    waypoint.Add<Waypoint>();
}

void AddCameraRig(Entity& root) {
    Entity& rig = root.AddChild("Camera");
    Entity& node = rig.AddChild("CamNode").SetLocalRotation(Euler(kCameraAngles));
    node.SetLocalPosition(kUp * 0.8f - Euler(kCameraAngles) * kForward * kCameraDistance);
    auto& camera = node.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.layerMask = ~MaskOf({"UI", "MiniMap", "FogOfWar"});
    node.Add<PostEffect_Grayscale>().SetEnabled(false);

    auto& top = rig.Add<TopCamera>();
    top.CamNode = node;
    top.goingCurve = Curve({{0, 0}, {0.3f, 0.12f}, {0.7f, 0.5f}, {1, 0.72f}}, Curve::Shape::Smooth);
    top.LootAtCurve = Curve({{0, 0}, {0.25f, 0.6f}, {0.6f, 1}, {1, 1}}, Curve::Shape::Smooth);

    rig.AddChild("Ear").SetLocalRotation(Euler(0, kCameraAngles.y, 0)).Add<SoundListener>();
    // The fight around the hero must read even where no torch burns.
    rig.AddChild("HeroLight").SetLocalPosition({-0.8f, 3.6f, -0.8f}).Add<PointLight>(Color::Hex(0xffe8cc), 10.0f, 0.4f);
}

}  // namespace

void RegisterWorld() {
    RegisterTemplate(Waypoint::kTemplatePath, AssembleWaypoint);
    RegisterTemplate("Props/Jar", AssembleJar);
    RegisterTemplate("Props/Crate", AssembleCrate);
    for (int i = 0; i < std::ssize(kDungeons); ++i) {
        RegisterTemplate(std::string("Dungeons/") + kDungeons[i], [i](Entity& root) { AssembleDungeon(root, i); });
    }
    for (int i = 0; i < std::ssize(kArenas); ++i) {
        Scenes::Register(kArenas[i], [i](Entity& root) { AssembleArena(root, i); });
    }
}

void AddWorldToGameScene(GameScene& scene) {
    for (const std::string name : kDungeons) {
        scene.manager.DungeonResource.push_back(name);
        scene.manager.DungeonName.push_back("Dungeon_" + name);
    }
    scene.manager.WaveSceneNames.assign(kArenas.begin(), kArenas.end());

    AddCameraRig(scene.root);
    scene.root.AddChild("DungeonItems");
    scene.root.AddChild("TerrainMesh");
    scene.root.AddChild("MeshBatcher").Add<MeshBatchController>();
    scene.root.AddChild("ShadowManager").Add<ShadowManager>();
    scene.root.AddChild("DummyAgent").SetActive(false).Add<NavAgent>();
    AddMinimap(scene);
}

}  // namespace ember
