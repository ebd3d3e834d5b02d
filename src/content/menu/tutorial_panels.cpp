#include "content/game_scene/game_scene.h"
#include "content/kit/kit.h"
#include "content/menu/menu_content.h"
#include "game/gamemanager.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "hero/hero_state.h"
#include "ui/windows/spotlight.h"
#include "ui/windows/tutorials.h"
#include "ui/windows/ui_scaler.h"

namespace ember {
namespace {

using namespace kit;

// Calls back whenever its object is shown.
class OnShown : public Component {
public:
    explicit OnShown(std::function<void()> action) : action(std::move(action)) {}
    void OnEnable() override { action(); }

private:
    std::function<void()> action;
};

class TutorialBuilder {
public:
    explicit TutorialBuilder(Entity& canvas)
        : canvas(canvas), tutorials(canvas.Add<Tutorials>()), spotlight(AddSpotlight()) {}

    ui::Image& Highlight(std::string name, std::string controlPath, Entity* parent = nullptr) {
        auto& frame = Picture(parent ? *parent : canvas, std::move(name), "highlight");
        Animate(frame, "pulse");
        spotlight.subjects.push_back({frame, std::move(controlPath)});
        return frame;
    }

    Entity& HiddenHighlight(std::string name, std::string controlPath) {
        return Highlight(std::move(name), std::move(controlPath)).Hidden();
    }

    ui::Image& TabHighlight(std::string name, const MenuPage& page) {
        return Highlight(std::move(name), "Header/Menu/" + page.tab.GetEntity().Name()).Tint(kWhite.WithAlpha(0));
    }

    // A message stands clear of the highlight that it explains, which a small window's readable page would cover.
    Entity& Message(std::string name, Entity* highlight, Sprite icon, const std::string& titleKey,
                    const std::string& bodyKey, const std::string& leadKey = "") {
        auto& dialog = Dialog(canvas, std::move(name), 600).At(Anchor::Center, {0, 40}).Hidden();
        dialog.GetEntity().Add<UI_Scaler>();
        if (highlight) dialog.GetRect().keepsOff = ui::Rect::Of(*highlight);
        Heading(dialog, titleKey);
        auto& body = Row(dialog, "Body").Spacing(20);
        Icon(body, std::move(icon), 80);
        auto& words = Column(body, "Words").Grow().Spacing(4);
        if (!leadKey.empty()) Label(words, leadKey).Face(Typeface::Bold).Tint(kGold).Align(Anchor::Left);
        // The keys that a tutorial names are those of the player's keyboard, as on their caps.
        LocalizedLabel::Follow(Label(words, bodyKey).Align(Anchor::Left),
                               [bodyKey] { return WithKeyCaps(LocalizationText::GetText(bodyKey)); });
        auto& ok = Button(dialog, "OK", Style::Primary).Width(220).OnClick(tutorials, &Tutorials::OKButton);
        ShowKey(ok, Key::Confirm);
        ok.secondKey = Key::Back;  // as every notice, Esc puts the page away too
        // So that the arrows mark the page's one button rather than nothing, or what lies under the page.
        KeyChoice(dialog).Add(ok);
        return dialog;
    }

    Entity& canvas;
    Tutorials& tutorials;

private:
    Spotlight& AddSpotlight() {
        auto& mask = Backdrop(canvas, "Mask").Tint(kClear).Hidden();
        tutorials.mask = mask.GetEntity();
        auto& light = mask.GetEntity().Add<Spotlight>();
        for (Ref<ui::Image>& shade : light.shades) shade = Backdrop(mask, "Shade");
        return light;
    }

    Spotlight& spotlight;
};

// The caps lie on the step's frame, which is stretched over the stick rather than scaled, so their grid shrinks its
// cells on a screen narrower than 16:9, and swells them on a tall one, to the play screen's scale. Each cap is inset
// in a cell that holds its gap, so that the gaps shrink with the caps and the lower row keeps clear of the stick's
// picture on the tallest screens.
void AddMovementKeys(Entity& frame, ui::Canvas& playScreen) {
    constexpr float kCapGap = 4;
    auto& keys = Grid(frame, "Keys", Vec2(36 + kCapGap), 3).Spacing(0).At(Anchor::Top, {0, -12 + kCapGap / 2});
    keys.GetEntity().Add<UI_GridScaler>();
    keys.GetEntity().Add<CanvasGridSwell>().canvas = playScreen;
    for (const Key key : {Key::None, Key::Up, Key::None, Key::Left, Key::Down, Key::Right}) {
        auto& cell = Group(keys, "Key");
        if (key == Key::None) continue;
        auto& cap = Group(cell, "Cap").Fill(kCapGap / 2);
        Background(cap, "key-cap");
        KeyCapText(HudValue(cap, "Caption"), key).Tint(kGold).Fill();
    }
}

void AddMovementStep(TutorialBuilder& build, ui::Canvas& playScreen) {
    Tutorials& tutorials = build.tutorials;
    // This canvas keeps its height, the play screen's keeps all of its design in sight: on a screen taller than 16:9
    // the corner shrinks about its own corner by the messages' factor, and swells again as the play screen does on a
    // tall one, so that the stick's picture lies over the stick. The frame, below the stick's picture, follows the
    // stick's area as every highlight follows what it marks.
    auto& frame = build.HiddenHighlight("Mask_Movement", "Canvas(Tutorial)/MovementCorner/StickArea");
    auto& corner = Group(build.canvas, "MovementCorner").Fill();
    corner.GetRect().pivot = Vec2(0);
    corner.GetEntity().Add<UI_Scaler>();
    corner.GetEntity().Add<CanvasSwell>().canvas = playScreen;
    constexpr float kClearance = Spotlight::kClearance;
    Group(corner, "StickArea", Vec2(208, 272) - 2 * kClearance).At(Anchor::BottomLeft, Vec2(24, 28) + kClearance);
    auto& base = Picture(corner, "JoystickBase", "stick-base", Vec2(160)).At(Anchor::BottomLeft, {48, 40}).Hidden();
    auto& knob = Picture(base, "JoystickStick", "knob", Vec2(68)).Hidden();
    Animate(knob, "sweep");
    AddMovementKeys(frame, playScreen);
    tutorials.Mask_Movement = frame;
    tutorials.JoystickBase = base.GetEntity();
    tutorials.JoystickStick = knob.GetEntity();
    tutorials.Mess_Movement =
        build.Message("Mess_Movement", &frame, "walking-boot:leather", "Game_Tuto_Movement", "Game_Tuto_ConMovement");
}

void AddPlaySteps(TutorialBuilder& build) {
    Tutorials& tutorials = build.tutorials;
    tutorials.Mask_Attack = build.HiddenHighlight("Mask_Attack", PlatePath(kAttackPlate));
    tutorials.Mess_Attack = build.Message("Mess_Attack", tutorials.Mask_Attack.Get(), "crossed-swords:steel",
                                          "Game_Tuto_Attack", "Game_Tuto_ConAttack");
    tutorials.Mask_Loot = build.HiddenHighlight("Mask_Loot", PlatePath(kAttackPlate));
    tutorials.Mess_Loot = build.Message("Mess_Loot", tutorials.Mask_Loot.Get(), "open-treasure-chest:gold",
                                        "Game_Tuto_Loot", "Game_Tuto_ConLoot");
    tutorials.Mask_OpenMenu = build.HiddenHighlight("Mask_OpenMenu", "Canvas(Overlay)/MenuButton");
    tutorials.Mess_OpenMenu = build.Message("Mess_OpenMenu", tutorials.Mask_OpenMenu.Get(), "knapsack:leather",
                                            "Game_Tuto_Inven", "Game_Tuto_ConInven", "Game_Tuto_EatItem");
    tutorials.Mask_WeaponSlot = build.HiddenHighlight("Mask_WeaponSlot", "Canvas(Overlay)/WeaponTabs");
    tutorials.Mess_WeaponSlot = build.Message("Mess_WeaponSlot", tutorials.Mask_WeaponSlot.Get(), "switch-weapon:steel",
                                              "Game_Tuto_WeaponSlot", "Game_Tuto_ConWeaponSlot");
    tutorials.Mask_LvSelect = build.HiddenHighlight("Mask_LvSelect", "ModeButtons/LevelSelect");
    tutorials.Mess_LvSelect = build.Message("Mess_LvSelect", tutorials.Mask_LvSelect.Get(), "3d-stairs:steel",
                                            "Game_LevelSelect", "Game_Tuto_ConLvSelect");
    tutorials.Mess_CloudSave =
        build.Message("Mess_CloudSave", nullptr, "cloud-upload:frost", "Game_Tuto_Cloud", "Game_Tuto_ConCloud");
}

void AddMenuSteps(TutorialBuilder& build, const MenuPages& menu) {
    Tutorials& tutorials = build.tutorials;
    tutorials.Mask_Menu_Inven = build.TabHighlight("Mask_Menu_Inven", menu.inventory);
    tutorials.Mask_Menu_Shop = build.TabHighlight("Mask_Menu_Shop", menu.shop);
    tutorials.Mask_Menu_Skill = build.TabHighlight("Mask_Menu_Skill", menu.skills);
    tutorials.Mask_Menu_Merc = build.TabHighlight("Mask_Menu_Merc", menu.mercenaries);
    tutorials.Mess_Menu_Inven = build.Message("Mess_Menu_Inven", &tutorials.Mask_Menu_Inven->GetEntity(),
                                              "knapsack:leather", "Menu_Inve", "Game_Tuto_ConBag");
    tutorials.Mess_Menu_Shop = build.Message("Mess_Menu_Shop", &tutorials.Mask_Menu_Shop->GetEntity(), "swap-bag:gold",
                                             "Menu_Shop", "Game_Tuto_ConShop");
    tutorials.Mess_Menu_Skill = build.Message("Mess_Menu_Skill", &tutorials.Mask_Menu_Skill->GetEntity(),
                                              "spell-book:frost", "Menu_Skill", "Game_Tuto_ConSkill");
    tutorials.Mess_Menu_Merc = build.Message("Mess_Menu_Merc", &tutorials.Mask_Menu_Merc->GetEntity(),
                                             "three-friends:bronze", "Menu_Merc", "Game_Tuto_ConMerc");
    menu.window.Add<OnShown>(ui::Call(tutorials, &Tutorials::CheckMenuTutorial));
}

}  // namespace

void AddTutorials(GameScene& scene) {
    auto& canvas = Overlay(scene.root.AddChild("Canvas(Tutorial)"), kTutorialOrder);
    canvas.fit = ui::Canvas::Fit::Height;
    TutorialBuilder build(canvas);
    build.tutorials.joystickScript = scene.manager.joystick;
    build.tutorials.modeButtons = scene.manager.RootModeButton;
    AddMovementStep(build, *scene.hud.Get<ui::Canvas>());
    AddPlaySteps(build);
    AddMenuSteps(build, scene.menu);
}

}  // namespace ember
