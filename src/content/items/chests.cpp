#include "content/game_scene/game_scene.h"
#include "content/items/items_content.h"
#include "content/kit/kit.h"
#include "content/services/services.h"
#include "items/chest_menus.h"
#include "items/treasure_box.h"
#include "platform/audio/sound_source.h"
#include "platform/modelling/model.h"
#include "platform/physics/collider.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/template.h"

namespace ember {
namespace {

using namespace kit;

struct ChestKind {
    const char* path;
    TreasureBox::eBoxType type;
    const char* model;
    const char* aura;
    float size;  // of its effects and its reach
};

constexpr ChestKind kChests[] = {
    {"Item/chest_Small", TreasureBox::Box_Small, "loot/chest_small", "chest_glint", 1},
    {"Item/chest_Medium", TreasureBox::Box_Medium, "loot/chest_medium", "chest_glint", 1.25f},
    {"Item/chest_Epic", TreasureBox::Box_Epic, "loot/chest_epic", "chest_aura", 1.8f},
};

// The footprint of the chests' common build, before its kind's scale.
constexpr Vec3 kChestBody{1.1f, 1, 0.74f};

void AssembleChest(Entity& chest, const ChestKind& kind) {
    chest.SetLayer("HeroOnly").Add<SphereCollider>(1.2f * kind.size, Vec3(0, 0.5f, 0)).SetTrigger();
    // The hero stops at its side, well inside its reach. It stops nothing else: its loot, coins and shots pass.
    chest.AddChild("Solid")
        .SetLayer("HeroOnly")
        .SetLocalPosition(kUp * (kChestBody.y * kind.size / 2))
        .Add<BoxCollider>(kChestBody * kind.size);
    auto& box = chest.Add<TreasureBox>();
    box.boxType = kind.type;
    AttachCharacter(chest, kind.model);
    box.Renderers.push_back(chest.Find("Model")->Get<MeshRenderer>());
    // The level paints its dim ambient light onto a chest as onto any prop.
    chest.AddChild("Light").SetLocalPosition({0, 1.8f, 1}).Add<PointLight>(Color::Hex(0xffe8c0), 4.0f, 1.5f);
    AddBlobShadow(chest, 0.85f * kind.size);
    box.HitPosition = chest.AddChild("HitPosition").SetLocalPosition({0, 0.5f * kind.size, 0});
    box.Effect_Aura = AddEffect(chest, kind.aura, "Effect_Aura").GetEntity().SetLocalScale(Vec3(kind.size));
    box.Effect_Open =
        AddEffect(chest, "chest_open", "Effect_Open").GetEntity().SetLocalScale(Vec3(kind.size)).SetActive(false);
    box.Sound_Open = AddOneShotSound(chest, "Sound_Open", "Chest_Treasure");
}

// On a tall screen the play screen's top corners and the message log stand where it would: it goes below them.
constexpr float kChestMenuDropWhenNarrow = 436;

// Play goes on behind it, and walking away closes it. It stands above the hero, clear of the toasts.
// A chest menu has a canvas of its own over the banners': the floor's builder may put a chest at the start, where the
// hero touches it while the floor's name is still in. It stays a part of the play screen, and hides with it.
template <class Menu>
void AddChestMenu(Entity& hud, std::string name) {
    Entity& layer = hud.AddChild(std::move(name)).SetActive(false);
    Overlay(layer, kLevelOrder + 1);
    ReadablePages(layer, kSmallestPlayScreen).keepsWorldClear = true;
    auto& menu = layer.Add<Menu>();
    auto& dialog = Dialog(layer, "Dialog", 480).At(Anchor::Top, {0, -84}).Spacing(10);
    dialog.GetRect().shiftWhenNarrow = {0, -kChestMenuDropWhenNarrow};
    Heading(dialog, "Game_EpicChect_Title");
    auto& words = Label(dialog, "Game_EpicChect_Con");
    auto& row = ButtonRow(dialog);
    menu.CancelButton = Button(row, "Game_EpicChect_Giveup").OnClick(menu, &Menu::Decline);
    ShowKey(*menu.CancelButton, Key::Back);
    menu.OkButton = Button(row, "Game_EpicChect_Open", Style::Primary).OnClick(menu, &Menu::Accept);
    ShowKey(*menu.OkButton, Key::Confirm);
    if constexpr (std::is_same_v<Menu, UI_EpicTreasureBox>) {
        WithVideoWait(*menu.OkButton);
        SaysVideoUntilAdsBoughtOff(layer, nullptr, &words, "Game_EpicChect_Con", "Game_EpicChect_Con_NoAds");
    }
}

}  // namespace

void RegisterChests() {
    for (const ChestKind& kind : kChests)
        RegisterTemplate(kind.path, [&kind](Entity& chest) { AssembleChest(chest, kind); });
}

void AddChestMenus(GameScene& scene) {
    AddChestMenu<UI_EpicTreasureBox>(scene.hud, "EpicChestMenu");
    AddChestMenu<UI_LargeTreasureBox>(scene.hud, "LargeChestMenu");
}

}  // namespace ember
