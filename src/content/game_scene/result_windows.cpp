/*
 * Builds the two result windows, one for a cleared floor and one for an arena wave, and stores
 * each in the manager for later use. Both start from the same sheet of stars, time and earnings;
 * each then adds its own reward lines, then the shared row of buttons, and last a corner button.
 * The order of calls matters, since the sheet call creates the window object that the later steps
 * fill with references. Most figures are built hidden, without numbers, and wait for the reveal.
 */
#include "content/game_scene/scene_parts.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "platform/ui/key_player.h"
#include "ui/windows/leader_board_window.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/level_wave_result_window.h"

namespace ember {
namespace {

using namespace kit;

constexpr float kLineHeight = 34;
// Ten rows of 40 take 400 of the 424 that AddTopTen gives its list, so a larger count needs a
// taller list too.
constexpr int kRanks = 10;

void AddStars(Entity& panel, ResultWindow& window) {
    auto& row = Row(panel, "Stars").Spacing(12).Height(104);
    for (size_t i = 0; i < window.Star.size(); ++i) {
        // The middle star fills the row's height of 104; the ones beside it are 84.
        const float size = i == 1 ? 104 : 84;
        // The earned star lies hidden on its empty place, so the place stays in view when the star
        // is not won.
        window.Star[i] = Star(Picture(row, "Place", "star-empty", Vec2(size)), "Earned", size).Hidden();
    }
}

// A figure that the reveal shows later, at the right end of a line.
ui::Text& Figure(Entity& line, Sprite icon, Color color) {
    Spacer(line);
    // Only the number starts hidden; its icon shows from the start. The caller must keep the
    // returned text, or nothing can reveal it.
    auto& value = Value(line, "Value").Face(Typeface::Bold).Font(22).Tint(color).Hidden();
    Icon(line, std::move(icon), 26);
    return value;
}

ui::Stack& Line(Entity& sheet, std::string name) {
    return Row(sheet, std::move(name)).Padding({8, 0}).Height(kLineHeight);
}

// The key serves twice: it names the line's object and picks the label's words.
ui::Text& LabelledFigure(Entity& sheet, const std::string& key, Sprite icon, Color color) {
    auto& line = Line(sheet, key);
    Label(line, key);
    return Figure(line, std::move(icon), color);
}

// The window down to the figures that both kinds share; returns the sheet that holds them.
template <class Window>
Entity& AddResultSheet(GameScene& scene, std::string name, Ref<Window>& window) {
    // The shade and the area inside it are hidden separately, so showing the panel takes switching
    // on both.
    auto& shade = Backdrop(scene.windows, std::move(name)).Hidden();
    auto& panel = Panel(Area(shade, "Window").Hidden(), "Panel", {640, 0});
    panel.GetRect().leastDensity = kReadableDensity;
    // The component sits on the area around the panel, not on the panel. It fills the caller's
    // reference here, before AddStars and the lines below use it.
    window = panel.GetEntity().Parent()->Add<Window>();
    window->ParentNode = shade.GetEntity();
    // Found by name, so the tooltip must already stand in the scene when this runs.
    window->ItemNameNode = scene.root.FindDescendant("ItemNameToolTip");
    window->tween = Tweened(panel, {0, -40});
    Heading(panel, "Game_Result_Clear");
    AddStars(panel, *window);

    auto& sheet = Well(panel, "Figures").Spacing(0);
    auto& time = Line(sheet, "Time");
    window->Text_Floor = Value(time, "Floor");
    window->Text_ClearTime = Figure(time, "sands-of-time:steel", kInk);
    window->Text_Gold = LabelledFigure(sheet, "Game_Result_EGold", "gold", kInk);
    window->Text_SP = LabelledFigure(sheet, "Game_Result_EGem", "gem", kInk);
    Divider(sheet);
    return sheet;
}

// The caller binds the leaderboard button.
void AddResultButtons(Entity& panel, ResultWindow& window, Gamemanager& manager, void (Gamemanager::*next)()) {
    // The row lands below whatever the panel holds by now, so the callers finish their figures
    // first.
    auto& row = ButtonRow(panel);
    window.LeaderBoardButton = Button(row, "Game_Result_Leader");
    ShowKey(*window.LeaderBoardButton, Key::Leaderboard);
    window.RetryButton =
        Button(row, "ChallengeAgain").OnClick(window, &ResultWindow::Close).OnClick(manager, &Gamemanager::RetryLevel);
    ShowKey(*window.RetryButton, Key::Retry);
    // Enter takes the main way on: the next level, or after a time-out, which offers none, the choice of a floor.
    window.FloorSelectButton =
        Button(row, "LevelSelect", Style::Primary).OnClick(manager, &Gamemanager::OpenLevelSelector);
    ShowKey(*window.FloorSelectButton, Key::Confirm);
    window.FloorSelectButton->secondKey = Key::Floors;  // as the floor button of the play screen
    window.NextLevelButton =
        Button(row, "Game_Result_Next", Style::Primary).OnClick(window, &ResultWindow::Close).OnClick(manager, next);
    // Two buttons of this row answer to Confirm, so what Enter does depends on which of them is
    // shown.
    ShowKey(*window.NextLevelButton, Key::Confirm);
}

// Only the row is returned; its cells are told apart by their names, so a renamed cell can be
// missed by code that looks it up.
Entity& AddRankRow(Entity& list, int number) {
    auto& row = Row(list, std::to_string(number)).Padding({16, 0}).Height(40).Hidden();
    Picture(row, "MySelect", "card-selected").Fill();
    Value(row, "Rank").Face(Typeface::Bold).Tint(kGold).Width(56);
    Value(row, "ID").OneLine().Align(Anchor::Left).Grow();
    Value(row, "Floor").Align(Anchor::Right).Width(100);
    Value(row, "ClearTime").Align(Anchor::Right).Width(130);
    return row;
}

LeaderBoardWindow& AddTopTen(LevelResultWindow& result) {
    auto& panel = Panel(result.GetEntity(), "TopTen", {640, 0});
    panel.GetRect().leastDensity = kReadableDensity;
    auto& board = panel.GetEntity().Add<LeaderBoardWindow>();
    board.levelResultWindow = result;
    board.tween = Tweened(panel, {0, 40});
    Heading(panel, "Game_Result_Top10");
    auto& list = Well(panel, "Ranks").Spacing(0).Align(Anchor::Top).Height(424);
    // Rows are added from first place down, so rank 1 is at index 0 and rank 10 at index 9.
    for (int rank = 1; rank <= kRanks; ++rank) board.Rank.emplace_back(AddRankRow(list, rank));
    // The board starts in its loading state: this label shows, while the one for failure is
    // hidden.
    board.Text_LoadingRank = Label(list, "Game_Leader_Loading").At(Anchor::Center).GetEntity();
    board.Text_LoadingFail = Label(list, "Game_Leader_Fail").At(Anchor::Center).Hidden().GetEntity();
    board.ExitButton = Button(ButtonRow(panel), "Menu_Exit").OnClick(board, &LeaderBoardWindow::CloseLeaderBoard);
    ShowKey(*board.ExitButton, Key::Back);
    return board;
}

void AddFloorResult(GameScene& scene) {
    Entity& sheet = AddResultSheet(scene, "LevelResult", scene.manager.FloorlevelResultWindow);
    // Valid only after the call above, which sets this reference.
    LevelResultWindow& window = *scene.manager.FloorlevelResultWindow;
    window.Text_RWGold = LabelledFigure(sheet, "Game_Result_RGold", "gold", kGold);
    window.Text_RWSP = LabelledFigure(sheet, "Game_Result_RGem", "gem", kGem);
    auto& bonus = Line(sheet, "ClearBonus");
    window.Text_ClearBonus = Value(bonus, "Title");
    window.Text_ClearSP = Figure(bonus, "gem", kGem);

    Entity& panel = *sheet.Parent();
    AddResultButtons(panel, window, scene.manager, &Gamemanager::BuildNextLevel);
    // The handler belongs to this kind of window, not to the shared base, so AddResultButtons
    // cannot bind it.
    window.LeaderBoardButton->OnClick(window, &LevelResultWindow::OpenLeatherBoard);
    auto& topTen = IconButton(panel, "TopTen", "podium-winner:gold").At(Anchor::TopRight, {-20, -20});
    ShowKey(topTen, Key::TopTen);
    // The board is built here, as a neighbour of the result panel. It and this button are both
    // named "TopTen", so a search by name from the window could meet either.
    window.otherButtons.emplace_back(topTen.OnClick(AddTopTen(window), &LeaderBoardWindow::OpenLeaderBoard));
}

void AddWaveResult(GameScene& scene) {
    Entity& sheet = AddResultSheet(scene, "WaveResult", scene.manager.WavelevelResultWindow);
    LevelWaveResultWindow& window = *scene.manager.WavelevelResultWindow;
    window.Text_ClearBonus = Value(Line(sheet, "ClearBonus").Align(Anchor::Left), "Title").Tint(kGold);
    auto& reward = Line(sheet, "Reward");
    window.Text_ClearBonusCon = Value(reward, "Title");
    window.Text_RWSP = Figure(reward, "gem", kGem);

    Entity& panel = *sheet.Parent();
    AddResultButtons(panel, window, scene.manager, &Gamemanager::BuildNextWaveLevel);
    window.LeaderBoardButton->OnClick(window, &LevelWaveResultWindow::OpenWaveLeatherBoard);
    // Both ways on lead to another arena, so the way back to the dungeon is always offered.
    auto& dungeon = IconButton(panel, "Floors", "3d-stairs:steel").At(Anchor::TopRight, {-20, -20});
    // The floor button in the row has the same key as its second one, and both open the level
    // selector, so the key leads to one place whichever is shown.
    ShowKey(dungeon.OnClick(scene.manager, &Gamemanager::OpenLevelSelector), Key::Floors);
    window.otherButtons.emplace_back(dungeon);
}

}  // namespace

// Both shades become children of scene.windows, so this must run before
// KeepMessageLogBelowWindows, which goes through those children once.
void AddResultWindows(GameScene& scene) {
    AddFloorResult(scene);
    AddWaveResult(scene);
}

}  // namespace ember
