#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "items/eat_fotune_effect.h"
#include "items/inventory.h"
#include "ui/windows/chalange_mode.h"
#include "ui/windows/message_line.h"
#include "ui/windows/wave_mode.h"

namespace ember {
namespace {

using namespace kit;

constexpr int kLogLines = 6;
constexpr Color kExperience = Color::Hex(0xb07cf0);

ui::Text& Counter(Entity& wallet, std::string name, Sprite sprite) {
    auto& plate = Picture(wallet, std::move(name), "pill", {116, 30});
    plate.GetRect().keptAsPicture = true;
    auto& counter = plate.GetEntity().Add<UI_EatFotuneEffect>();
    counter.icon = Picture(plate, "Icon", std::move(sprite), {26, 26}).At(Anchor::Left, {4, 0});
    counter.text = HudValue(plate, "Text").Font(17).OneLine().Align(Anchor::Right).Fill({32, 0, 12, 0});
    counter.text->mayShow = kSumCharacters;
    return *counter.text;
}

void AddWallet(GameScene& scene) {
    auto& wallet = Row(scene.healthBar, "Fortune").Spacing(6).At(Anchor::TopLeft, {16, -94});
    wallet.GetRect().keptClear = true;
    scene.manager.TextFotune_Gold.emplace_back(Counter(wallet, "Gold", "gold"));
    scene.manager.TextFotune_SpGem.emplace_back(Counter(wallet, "Gem", "gem"));
    scene.manager.TextFotune_Ruby.emplace_back(Counter(wallet, "Ruby", "ruby"));
}

void AddExperienceBar(GameScene& scene) {
    ui::Image& fill = Bar(scene.hud, "Experience", kExperience, {0, 16});
    ui::Rect& trough = Frame(fill).Across(Anchor::Bottom, 16, 4);
    trough.keptClear = trough.keptAsPicture = true;
    scene.manager.fillXP = fill;
    scene.manager.stringXP = HudValue(Frame(fill).GetEntity(), "Text").Font(kSmallFont).At(Anchor::Center);
    scene.manager.stringXP->mayShow = "xp 0123456789.%";
}

// Each line carries a plate under its text, which it shows only over a page that covers the play screen. The log
// stands below the banners, since a level-up says what it gave while its new skills' banner plays, and above the
// stick.
void AddMessageLog(GameScene& scene) {
    auto& log = Group(scene.status, "MessageLog", {460, 20}).At(Anchor::TopLeft, {20, -420});
    for (int i = 0; i < kLogLines; ++i) {
        Entity& line = log.GetEntity().AddChild("Line");
        ui::Rect::Of(line).At(Anchor::Left).size = {460, 20};
        ui::Rect::Of(line).keptAsPicture = true;
        Background(line, "card");
        line.Add<ui::Text>().Face(Typeface::Bold).Font(17).Tint(kWhite).Outlined().OneLine().Align(Anchor::Left);
        line.SetActive(false);
    }
    auto& messages = log.GetEntity().Add<MessageLine>();
    // Over the menu, below its pages: a bag bought on the bag's page is told under its grid, not over it.
    const Ref<Entity>& menu = scene.manager.menuWindow;
    messages.coveringPages = {{menu, menu->Find("Pages")}, {scene.manager.LoadingRoot}};
    messages.footing = scene.manager.stringXP->GetEntity().Parent();
}

ui::Button& ModeButton(Entity& row, std::string name, Sprite icon, const std::string& key, Key shortcut) {
    auto& button = RoundButton(row, std::move(name), std::move(icon), 52);
    Localized(HudValue(button, "Text"), key).Font(14).OneLine().At(Anchor::Bottom, {0, -17}).Size({72, 20});
    // On the shoulder, since the name takes the lower edge.
    ShowKey(button, shortcut);
    ui::Rect::Of(*button.GetEntity().Find("Key")).At(Anchor::TopRight, {6, 4});
    return button;
}

void AddModeButtons(GameScene& scene, WaveMode& waveWindow, ChalangeMode& challengeWindow) {
    Gamemanager& manager = scene.manager;
    auto& row = Row(scene.hud, "ModeButtons").Spacing(20).Align(Anchor::Right).At(Anchor::TopRight, {-20, -218});
    row.GetRect().keptAsPicture = true;
    manager.RootModeButton = row.GetEntity();
    auto& challenge = ModeButton(row, "Challenge", "laurels:gold", "Game_Challenge", Key::Challenge);
    manager.ChalangeModeButton = challenge.OnClick(challengeWindow, &ChalangeMode::Open).GetEntity();
    ModeButton(row, "Wave", "arena:fire", "Game_WaveButton", Key::Arena).OnClick(waveWindow, &WaveMode::Open);
    manager.ButtonLevelSelector = ModeButton(row, "LevelSelect", "3d-stairs:steel", "mode_Main", Key::Floors)
                                      .OnClick(manager, &Gamemanager::OpenLevelSelector);
}

void AddPortalButton(GameScene& scene) {
    auto& button = Button(scene.hud, "Game_Enter", Style::Primary).Named("NextLevelButton");
    // Below the toasts, which appear just when the loot before the portal is gathered. On a tall screen the skills'
    // arc reaches past the middle: it stands above the potion, between the stick and the skills.
    button.At(Anchor::Bottom, {0, 42}).Size({300, 64}).Hidden();
    button.GetRect().shiftWhenNarrow = {-40, 76};
    // It goes as soon as the hero steps out of the portal, so it acts when pressed: a key or a finger that went down on
    // it while the hero walked on would come up over nothing.
    button.onDown.Set([&button, enter = ui::Call(scene.manager, &Gamemanager::EnterExitPortal)] {
        button.onFeedback();
        enter();
    });
    ShowKey(button, Key::Confirm);
    Animate(button, "swell");
    scene.manager.NextLevelButton = button.GetEntity();
}

}  // namespace

void AddPlayScreen(GameScene& scene, WaveMode& waveWindow, ChalangeMode& challengeWindow) {
    scene.manager.joystick = Stick(scene.hud);
    AddWallet(scene);
    AddExperienceBar(scene);
    AddMessageLog(scene);
    AddModeButtons(scene, waveWindow, challengeWindow);
    AddPortalButton(scene);

    auto& menu = RoundButton(scene.hud, "MenuButton", "knapsack:leather", 68).At(Anchor::TopRight, {-204, -12});
    menu.GetRect().keptAsPicture = true;
    menu.OnClick([] { Inventory::Instance()->ShowNewFinds(); });
    ShowKey(menu.OnClick(scene.manager, &Gamemanager::OpenMenuWindow), Key::Menu);
}

// The log stands over the windows, which would otherwise hide what is said there, as the altar's enchanting is; over
// one, as over the menu and the defeat, it stands on plates below the window's panels, which reach the log's place.
void KeepMessageLogBelowWindows(GameScene& scene) {
    const Ref<MessageLine> messages = scene.status.FindDescendant("MessageLog")->Get<MessageLine>();
    for (const Ref<Entity>& window : scene.windows.Children())
        messages->coveringPages.push_back({.page = window, .belowItsPanels = true});
    // The defeat's shade comes with the fall, and its panel, beside the shade, half a second later.
    messages->coveringPages.push_back({.page = scene.hud.Find("DiePanel"), .keptClear = scene.hud.Find("Die")});
}

}  // namespace ember
