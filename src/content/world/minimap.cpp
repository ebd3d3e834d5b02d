#include "content/game_scene/game_scene.h"
#include "content/kit/kit.h"
#include "content/world/world_parts.h"
#include "game/gamemanager.h"
#include "game/minimap/minimap_generator.h"
#include "game/minimap/minimap_markers.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/layers.h"
#include "platform/scene/pool.h"
#include "platform/ui/raw_image.h"

namespace ember {
namespace {

constexpr float kPanelSize = 176;
constexpr int kPicturePixels = 256;
constexpr int kFogPixels = 128;
// In metres of the level: the rooms walked last and the one beyond, so that the way come by and the opening not yet
// walked through both show. At 42 a room's middle showed a median of two other rooms and at times one, and the way on
// showed as a notch in the wall; the reveal reaches a few metres into the passage beyond each opening.
constexpr float kViewRadius = 60;
constexpr float kRevealRadius = 18;
// An arena is seen whole, with a dark rim about it. At a floor's reach it took a third of the panel, and the hero's
// arrow hid the monsters and the rifts beside him.
constexpr float kArenaViewRadius = kArenaRadius + 3;

// An icon as wide as this many pixels of the panel, at the view's reach.
constexpr float Icon(float pixels, float reach = kViewRadius) {
    return pixels * 2 * reach / kPanelSize;
}

// Above the pieces and the fog's cover.
constexpr float kIconHeight = 12;
constexpr float kCameraHeight = 20;

constexpr Color kUnexplored = Color::Hex(0x0c0e14, 0.86f);
constexpr Color kExplored = Color::Hex(0x14171e);
constexpr Color kGroundColor = Color::Hex(0x4c5262);
constexpr Color kWallColor = Color::Hex(0xd8bc84);
constexpr Color kEnemyColor = Color::Hex(0xff4838);

MeshRenderer& AddFlatMesh(Entity& piece, MeshPtr mesh, Color color) {
    auto& renderer = piece.SetLayer("MiniMap").Add<MeshRenderer>(std::move(mesh));
    renderer.material.shader = Shader::Unlit;
    renderer.material.color = color;
    return renderer;
}

// Unseen until the player's marker touches it.
ThemeEntry Pieces(std::vector<std::string> markers, Color color, std::shared_ptr<const TransformRule> sizing) {
    const Template piece("Piece", [color, mesh = PlaneMesh()](Entity& object) {
        AddFlatMesh(object, mesh, color).SetEnabled(false);
        object.Add<BoxCollider>(Vec3(0.2f));
    });
    ThemeEntry entry;
    entry.markers = std::move(markers);
    entry.props = {{piece}};
    entry.transform = std::move(sizing);
    return entry;
}

ThemePtr MinimapTheme() {
    ThemeEntry walls = Pieces({"Wall", "WallEnd", "Fence"}, kWallColor, std::make_shared<MiniMapWallTransformRule>());
    walls.offset = kUp * 1.5f;
    walls.rotation = Euler(0, 90, 0);
    // The rule makes a piece 5 by 2 metres, which would clog the corridors.
    walls.scale = {0.76f, 1, 0.55f};
    return std::make_shared<Theme>(
        Theme{{Pieces({"Ground", "Stair"}, kGroundColor, std::make_shared<MiniMapGroundTransformRule>()), walls}});
}

Entity& AddIcon(Entity& marker, const char* texture, float size, Color color, float lift = 0) {
    Entity& icon = marker.AddChild("Icon").SetLayer("MiniMap").SetLocalPosition(kUp * (kIconHeight + lift));
    Entity& face = icon.AddChild("Face").SetLayer("MiniMap").SetLocalRotation(Euler(90, 0, 0));
    face.Add<SpriteRenderer>(texture, SpriteFacing::Fixed, Vec2(size), Shader::Tint).material.tint = color;
    return icon;
}

Camera& AddMapCamera(Entity& object, const char* layer, int pixels) {
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.farClip = 2 * kCameraHeight;
    camera.layerMask = MaskOf({layer});
    camera.target = Texture::Target(pixels, pixels);
    return camera;
}

// The cover's camera never clears, so the player's mask leaves a trail on it, which lifts the dark where it lies.
void AddFogCover(Entity& map) {
    Entity& cover = map.AddChild("FOWQuad").SetLocalRotation(Euler(90, 0, 0));
    Camera& camera = AddMapCamera(cover.AddChild("FOWCamera"), "FogOfWar", kFogPixels);
    camera.background = kClear;
    Material& material = AddFlatMesh(cover, QuadMesh(), kExplored).material;
    material.shader = Shader::Additive;
    material.main.texture = camera.target;
}

Camera& AddPlayerMarker(Entity& map, Gamemanager& manager) {
    Entity& follower = map.AddChild("MMPlayer");
    auto& tracker = follower.Add<MiniMapCameraTracker>();

    Entity& dot = follower.AddChild("MMActorDot_Player").SetLayer("MiniMap");
    dot.Add<SphereCollider>(kRevealRadius).SetTrigger();
    dot.Add<MiniMapPlayer>().sheets = map.Find("MinimapItems")->Get<MiniMapSheets>();
    auto& heading = AddIcon(dot, "map/player", Icon(20), kWhite, 2).Add<MiniMapHeading>();
    tracker.icons.emplace_back(&heading.GetEntity());
    heading.tracker = tracker;
    heading.lift = heading.GetEntity().LocalPosition();
    Entity& mask = dot.AddChild("FOWPlayerMask").SetLayer("FogOfWar").SetActive(false);
    mask.Add<SpriteRenderer>("map/dot", SpriteFacing::Ground, Vec2(2.4f * kRevealRadius), Shader::Tint);
    manager.minimapPlayerMask = mask;

    // Turned as the play camera is, so that up on the stick is up on the map.
    Entity& eye = follower.AddChild("MMCamera").SetLocalPose(kUp * kCameraHeight, Euler(90, 45, 0), kOne);
    Camera& camera = AddMapCamera(eye, "MiniMap", kPicturePixels);
    camera.orthographicSize = kViewRadius;
    camera.background = kUnexplored;
    tracker.eye = Ref<Camera>(&camera);
    tracker.eyeOffset = eye.LocalPosition();
    tracker.reach = kViewRadius;
    tracker.arena = map.Find("WaveMode/Floor");
    tracker.arenaReach = kArenaViewRadius;
    return camera;
}

MiniMapEnemyDots& AddGoalMarker(Entity& map, const char* name, const char* texture, Color color) {
    constexpr float kSize = Icon(26);
    Entity& marker = map.AddChild(name).SetActive(false);
    auto& rim = AddIcon(marker, texture, kSize, color, 1).SetLocalRotation(Euler(0, 45, 0)).Add<MiniMapRimIcon>();
    rim.centre = map.Find("MMPlayer");
    rim.radius = kViewRadius - kSize * 0.6f;
    rim.centre->Get<MiniMapCameraTracker>()->icons.emplace_back(&rim.GetEntity());
    return marker.Add<MiniMapEnemyDots>();
}

void AddDotPool(Entity& parent, const char* name, int count, const char* texture, float size) {
    const Template dot("Dot", [=](Entity& marker) {
        AddIcon(marker, texture, size, kEnemyColor);
        marker.Add<MiniMapEnemyDots>();
    });
    parent.AddChild(name).Add<Pool>(dot, count, true);
}

void AddArenaMap(Entity& map) {
    Entity& arena = map.AddChild("WaveMode").SetActive(false);
    Entity& floor = arena.AddChild("Floor").SetLayer("MiniMap");
    floor.Add<SpriteRenderer>("map/arena", SpriteFacing::Ground, Vec2(2 * kArenaRadius + 2), Shader::Tint);
    AddDotPool(arena, "Enemies", 100, "map/dot", Icon(6, kArenaViewRadius));
    AddDotPool(arena, "EnemyPortals", 4, "map/portal", Icon(17, kArenaViewRadius));
}

void AddPanel(GameScene& scene, const Camera& camera) {
    auto& panel = kit::Group(scene.hud, "MiniMapPanel", Vec2(kPanelSize)).At(ui::Anchor::TopRight, {-16, -12}).Hidden();
    panel.GetRect().keptClear = true;  // loot plates pass under the map
    auto& picture = kit::Area(panel, "Picture").GetEntity().Add<ui::RawImage>().Fill(4);
    picture.texture = camera.target;
    picture.round = true;
    kit::Picture(panel, "Rim", "minimap-rim").Fill(-4);
    scene.manager.minimapUI = panel.GetEntity();
    scene.manager.minimapFloorInfo = kit::HudValue(panel, "Floor")
                                         .Font(kit::kSmallFont)
                                         .Tint(kit::kGold)
                                         .Align(ui::Anchor::Center)
                                         .OneLine()
                                         .Size({kPanelSize + 24, 24})
                                         .At(ui::Anchor::Bottom, {0, -26});
}

}  // namespace

void AddMinimap(GameScene& scene) {
    Entity& map = scene.root.AddChild("MiniMap").SetLocalPosition(kUp * MiniMapGenerator::kHeight);
    map.Add<MiniMapGenerator>().miniMapThemes = {MinimapTheme()};
    map.AddChild("MinimapItems").Add<MiniMapSheets>();
    AddFogCover(map);
    AddArenaMap(map);
    AddPanel(scene, AddPlayerMarker(map, scene.manager));
    scene.manager.minimapEnemy = AddGoalMarker(map, "MMActorDot_Boss", "map/boss", kEnemyColor);
    scene.manager.WaveExitPortalMinimap = AddGoalMarker(map, "MMActorDot_Exit", "map/portal", Color::Hex(0x68d8ff));
}

}  // namespace ember
