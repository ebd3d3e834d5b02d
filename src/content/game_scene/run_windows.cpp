#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "ui/windows/chalange_mode.h"
#include "ui/windows/level_selector.h"
#include "ui/windows/wave_mode.h"

namespace ember {
namespace {

using namespace kit;

constexpr Vec2 kFloorEntrySize{120, 152};

void AssembleFloorEntry(Entity& entry) {
    ui::Rect::Of(entry).size = kFloorEntrySize;
    auto& card = Picture(entry, "Bt", "card").Fill();
    Picture(card, "Marked", "card-selected").Fill();
    ShowKey(Tappable(card), Key::Confirm);
    Icon(card, "dungeon-gate:bronze", 76).At(Anchor::Top, {0, -16});
    Value(entry, "Text")
        .Face(Typeface::Heading)
        .Font(30)
        .Align(Anchor::Center)
        .Across(Anchor::Bottom, 8, 10)
        .Height(40);
}

// The window's own object, with its backdrop switched off, and its panel down to the explanation.
template <class Window>
Window& AddRunWindow(GameScene& scene, std::string name, const char* titleKey, const char* hintKey, float width) {
    auto& shade = Backdrop(scene.windows, std::move(name));
    shade.SetEnabled(false);
    auto& window = shade.GetEntity().Add<Window>();
    auto& panel = Panel(shade, "Panel", {width, 0});
    panel.GetRect().leastDensity = kReadableDensity;
    window.tween = Tweened(panel, {0, -40});
    Heading(panel, titleKey);
    Caption(panel, hintKey).Font(18).Align(Anchor::Center);
    return window;
}

struct Stepper {
    ui::Button& down;
    ui::Text& value;
    ui::Button& up;
};

// Pinned, so that the value stays in the middle when an arrow is hidden. Without keys of its own, the arrows reach it
// as they reach the rest of the window.
Stepper AddStepper(Entity& panel) {
    auto& row = Group(panel, "Stepper", {320, 68});
    Picture(row, "Well", "well", {176, 68});
    auto& down = IconButton(row, "Down", "arrow-left").At(Anchor::Left);
    auto& value = HeadingValue(row, "Value").Font(38).Size({160, 60});
    auto& up = IconButton(row, "Up", "arrow-right").At(Anchor::Right);
    return {down, value, up};
}

void AddRunButtons(RunWindow& window, const char* goKey) {
    auto& row = ButtonRow(*window.tween);
    window.CloseButton = Button(row, "Menu_Exit").OnClick(window, &RunWindow::Close);
    ShowKey(*window.CloseButton, Key::Back);
    window.ChalangeButton = Button(row, goKey, Style::Primary).Named("Go").OnClick(window, &RunWindow::GoChalange);
    ShowKey(*window.ChalangeButton, Key::Confirm);
}

}  // namespace

void AddLevelSelector(GameScene& scene) {
    auto& shade = Backdrop(scene.windows, "LevelSelector").Hidden();
    auto& selector = shade.GetEntity().Add<LevelSelector>();
    auto& dialog = Dialog(shade, "Panel", 900);
    Heading(dialog, "Game_LevelSelect");
    // The arrows, and their keys, move the mark that Enter takes.
    auto& row = Row(dialog, "Choice").Spacing(8);
    ShowKey(IconButton(row, "Earlier", "arrow-left").OnClick(selector, &LevelSelector::StepMark, -1), Key::Left);
    selector.scrollbar = SidewaysGrid(row, "Floors", kFloorEntrySize, 1).Height(kFloorEntrySize.y + 24).Grow();
    ShowKey(IconButton(row, "Later", "arrow-right").OnClick(selector, &LevelSelector::StepMark, 1), Key::Right);
    selector.Grid = selector.scrollbar->Content();
    selector.ElemPrefab = Template("FloorEntry", AssembleFloorEntry);
    ShowKey(Button(dialog, "Menu_Exit").Width(240).OnClick(selector, &LevelSelector::Close), Key::Back);
    scene.manager.levelSelector = shade.GetEntity();
}

WaveMode& AddWaveWindow(GameScene& scene) {
    auto& window = AddRunWindow<WaveMode>(scene, "WaveWindow", "WaveMode", "Game_Wave_Hint", 720);
    Entity& panel = *window.tween;
    // The arrows choose among the party's places and the roster beside each other, so they step no level here.
    const Stepper level = AddStepper(panel);
    window.Down = level.down.OnClick(window, &WaveMode::MinusWaveLevel);
    window.Up = level.up.OnClick(window, &WaveMode::PlusWaveLevel);
    window.text_Wave = level.value;

    // The allies fill both with their slots.
    Subheading(panel, "ChooseMerc");
    auto& party = Row(panel, "Party");
    auto& roster = SidewaysGrid(panel, "Roster", Vec2(96), 1).Height(112);
    window.MercItemGrid = roster.Content();
    AddRunButtons(window, "Game_Wave_Go");
    // The keys come up on the way into battle, as every window's do on its main button; the arrows lead up from there.
    KeyChoice(panel).Add(party).Add(roster).Add(*window.ChalangeButton).Add(panel).start =
        [go = window.ChalangeButton]() -> ui::Control* { return go.Get(); };
    return window;
}

ChalangeMode& AddChallengeWindow(GameScene& scene) {
    auto& window =
        AddRunWindow<ChalangeMode>(scene, "ChallengeWindow", "Game_ChallengeMode", "Game_Challenge_Hint", 600);
    Entity& panel = *window.tween;
    window.text_MyMaxFloor = Value(panel, "Record").Face(Typeface::Bold).Align(Anchor::Center);
    // Nothing else here takes the arrows, so they step the floor.
    const Stepper level = AddStepper(panel);
    ShowKey(level.down, Key::Left);
    ShowKey(level.up, Key::Right);
    window.Down = level.down.OnClick(window, &ChalangeMode::MinusChalangeFlorr);
    window.Up = level.up.OnClick(window, &ChalangeMode::PlusChalangeFloor);
    window.text_ChalangeFloor = level.value;
    AddRunButtons(window, "Game_Challenge");
    return window;
}

}  // namespace ember
