/*
 * Assembles the "Game" scene: sound and services first, then the manager, the canvases, and the
 * parts that each area of the game adds. Most of those parts receive one GameScene, which carries
 * references to the manager and the canvases, and they fill in the manager's members as they go.
 * The order of the calls matters, because later parts use what earlier ones have made.
 */
#include "content/game_scene/game_scene.h"

#include "content/allies/allies_content.h"
#include "content/enemies/enemies.h"
#include "content/game_scene/scene_parts.h"
#include "content/hero/hero_content.h"
#include "content/items/items_content.h"
#include "content/kit/kit.h"
#include "content/menu/menu_content.h"
#include "content/services/services.h"
#include "content/shop/shop_content.h"
#include "content/sound/sound_content.h"
#include "content/world/world.h"
#include "game/gamemanager.h"
#include "game/text/localizer.h"
#include "platform/core/assets.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/interface.h"

namespace ember {
namespace {

// Between the kit's orders.
constexpr int kLoadingOrder = kit::kWindowOrder + 2;
// Above the loading screen's order too, so this canvas is drawn over it.
constexpr int kStatusOrder = kit::kWindowOrder + 4;

// The order number decides what covers what, not the order of creation: "Canvas(Level)" is made
// after the windows and still lies beneath them.
Entity& AddCanvas(Entity& root, std::string name, int order) {
    return kit::Overlay(root.AddChild(std::move(name)), order);
}

// The log's and the toasts' words are read in passing, over play and over the menu alike: on a tall screen they are
// drawn as large as the menu's pages are.
Entity& AddStatusCanvas(Entity& root) {
    Entity& status = AddCanvas(root, "Canvas(Status)", kStatusOrder);
    kit::ReadablePages(status);
    return status;
}

// Returns the canvas, not the child. This "HealthBar" is a different object from the one on the
// HUD that GameScene.healthBar refers to.
Entity& AddWorldCanvas(Entity& root) {
    Entity& canvas = kit::WorldCanvas(root.AddChild("Canvas(World)"));
    canvas.SetLocalPosition({0, 0, 100}).AddChild("HealthBar");
    return canvas;
}

Gamemanager& AddManager(Entity& root) {
    Entity& managers = root.AddChild("Managers");
    AddInterfaceSounds(managers);
    managers.Add<Localizer>();

    auto& manager = root.AddChild("Gamemanager").Add<Gamemanager>();
    manager._eventSystem = &ui::Interface::Get();
    // Each curve is looked up by the name of the member it fills, so a key renamed in the table
    // must be renamed here.
    const Json curves = LoadAsset("tables/curves.json");
    manager.ChangeMonAttByLevelCurve = Curve::Read(curves["ChangeMonAttByLevelCurve"]);
    manager.ItemRarityByFloor_Curve = Curve::Read(curves["ItemRarityByFloor_Curve"]);
    manager.AttackSpeedByLevel_Curve = Curve::Read(curves["AttackSpeedByLevel_Curve"]);
    return manager;
}

void AssembleGameScene(Entity& root) {
    AddSoundManager(root);
    AddServices(root);
    Gamemanager& manager = AddManager(root);
    root.AddChild("Friends");

    Entity& hud = AddCanvas(root, "Canvas(Overlay)", kit::kHudOrder);
    kit::ReadablePages(hud, kit::kSmallestPlayScreen).keepsWorldClear = true;
    // The members are references, so every canvas must exist by the time this is built. The
    // initializers run from top to bottom, and the HUD is made beforehand because the health bar's
    // area and the manager need it as well.
    GameScene scene{
        .root = root,
        .manager = manager,
        .worldCanvas = AddWorldCanvas(root),
        .hud = hud,
        .menu = AddMenuFrame(AddCanvas(root, "Canvas(Menu)", kit::kMenuOrder), manager),
        .status = AddStatusCanvas(root),
        .windows = AddCanvas(root, "Canvas(Windows)", kit::kWindowOrder),
        .notices = AddCanvas(root, "Canvas(Overlay2)", kit::kNoticeOrder),
        .healthBar = kit::Area(hud, "HealthBar"),
        .loadingScreen = AddLoadingScreen(AddCanvas(root, "Canvas(Loading)", kLoadingOrder), manager),
    };
    manager.Canvas_Overlay = hud;
    manager.Canvas_World = scene.worldCanvas;
    kit::KeyMark(AddCanvas(root, "Canvas(KeyMark)", kit::kKeyMarkOrder));
    // Blocking, so that taps do not reach the canvases below while the fade covers them.
    manager.FadeImage =
        kit::Picture(AddCanvas(root, "Canvas(Fade)", kit::kFadeOrder), "Fade", "").Fill().Tint(kBlack).Blocking();

    Entity& level = AddCanvas(root, "Canvas(Level)", kLevelOrder);
    kit::ReadablePages(level, kit::kSmallestPlayScreen).keepsWorldClear = true;
    AddCountdown(level, manager);
    AddBanners(level, manager);
    AddDialogs(scene);
    // Kept in a variable because both the play screen and the mercenary windows need it.
    WaveMode& waveWindow = AddWaveWindow(scene);
    // The challenge window is an argument, so it is built before the play screen that uses it.
    AddPlayScreen(scene, waveWindow, AddChallengeWindow(scene));

    AddSkillPage(scene);
    AddTutorials(scene);
    AddItemsToGameScene(scene);
    AddShopPage(scene);  // after the inventory and the boosts, which mark its entries
    AddOptionsPage(scene);
    AddWorldToGameScene(scene);
    AddEnemiesToGameScene(scene);
    AddHeroToGameScene(scene);  // last: it needs the inventory, and its defeat window covers the HUD

    AddSummons(scene);
    AddMercenaryWindows(scene, waveWindow);
    AddResultWindows(scene);  // they hide the name plates of the hero's pools
    AddLevelSelector(scene);  // opens over a result
    KeepMessageLogBelowWindows(scene);
}

}  // namespace

// Only registers: AssembleGameScene is passed as a function and runs when the scene "Game" is
// loaded.
void RegisterGameScene() {
    RegisterLevelObjects();
    Scenes::Register("Game", AssembleGameScene);
}

}  // namespace ember
