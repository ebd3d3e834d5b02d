/*
 * Fills a grid with one entry per level each time the selector is enabled, from the shallowest
 * listed to the deepest. The record stores floors at twice the level number, so the list steps by
 * two and a click doubles the level again. One entry at a time carries the mark, which the keys
 * move by position in the grid and which is dropped together with the entries. Play stops on
 * opening; `Close` resumes it, while a pick goes on to build the level.
 */
#include "ui/windows/level_selector.h"

#include <algorithm>
#include <vector>

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/pause.h"
#include "game/record/my_info.h"
#include "game/text/floor_name.h"
#include "game/text/localized_label.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/level_wave_result_window.h"

namespace ember {
namespace {

// In stored floors, so at most 101 entries are listed, both ends included.
constexpr int kWidestBand = 200;

// It closes on the pick and not when the selector opens, so that leaving the selector returns to it.
void CloseIfOpen(ResultWindow& window) {
    if (window.GetEntity().IsActive()) window.Close();
}

// Only the marked floor answers Enter, and shows that it does.
void ShowMarked(Entity& entry, bool marked) {
    entry.Find("Bt")->Get<ui::Button>()->key = marked ? Key::Confirm : Key::None;
    entry.Find("Bt/Marked")->SetActive(marked);
    entry.Find("Bt/Key")->SetActive(marked);
}

}  // namespace

void LevelSelector::OnEnable() {
    PausePlay();
    // The division drops the remainder: a deepest floor of 250 gives 2 * 2 + 20 = 24, which lists
    // 13 levels. The result is even in every case, so steps of two from the shallow end land
    // exactly on the deepest floor. `CreateLevels` reads it, so it is set first.
    nMaxDownFloor = std::min(Record().nMaxFloor / 100 * 2 + 20, kWidestBand);
    Start(CreateLevels());
}

Routine LevelSelector::CreateLevels() {
    const int deepest = Record().nMaxFloor;
    Ref<Entity> current, deepestListed;
    for (int floor = deepest - nMaxDownFloor; floor <= deepest; floor += 2) {
        // A shallow record starts the band below the first level: with a deepest floor of 10 the
        // loop begins at -10, and only 2 to 10 get an entry.
        if (floor < 2) continue;
        const std::string level = std::to_string(floor / 2);
        Entity& entry = Instantiate(ElemPrefab, Grid).SetName(level);
        ui::Text& label = *entry.Find("Text")->Get<ui::Text>();
        LocalizedLabel::Follow(label, [shown = floor / 2] { return FloorName(shown); });
        if (floor == Record().nCurrentFloor) label.color = currentFloorColor;
        entry.Find("Bt")->Get<ui::Button>()->OnClick(*this, &LevelSelector::ClickLevel, level);
        ShowMarked(entry, false);
        if (floor == Record().nCurrentFloor) current = entry;
        // Floors rise through the loop, so the last one assigned is the deepest.
        deepestListed = entry;
    }
    // The floor being played, or else the deepest.
    if (const Ref<Entity> first = current ? current : deepestListed) Mark(*first);
    // No frame has passed since the entries were made. The position is set again one frame later,
    // and `RevealMark`, which reads the layout, waits for one more.
    scrollbar->ScrollTo(1);
    co_await NextFrame();
    scrollbar->ScrollTo(1);
    co_await NextFrame();
    RevealMark();
}

void LevelSelector::DestroyLevels() {
    // Cleared before the entries go, so that `StepMark` and `RevealMark` find no mark instead of a
    // destroyed entry.
    marked = nullptr;
    if (!Grid) return;
    for (const auto& entry : Grid->Children()) entry->SetActive(false).Destroy();
}

void LevelSelector::Mark(Entity& entry) {
    // The old mark is taken off first, so marking the same entry twice still leaves it marked.
    if (marked) ShowMarked(*marked, false);
    marked = entry;
    ShowMarked(entry, true);
}

void LevelSelector::StepMark(int floors) {
    if (!marked) return;
    const std::vector<Ref<Entity>> entries = Grid->Children();
    const auto at = std::ranges::find(entries, marked);
    if (at == entries.end()) return;
    // Stops at either end without wrapping: from the fourth of five entries, a step of 10 lands on
    // the fifth. The sum is signed, so a step back past the start clamps to 0.
    const auto index = std::clamp<std::ptrdiff_t>(at - entries.begin() + floors, 0, std::ssize(entries) - 1);
    Mark(*entries[static_cast<size_t>(index)]);
    RevealMark();
}

void LevelSelector::RevealMark() {
    const ui::LayoutTree& layout = ui::Interface::Get().Layout();
    const ui::LayoutNode* node = marked ? layout.Find(*marked->Find("Bt")) : nullptr;
    if (node && !layout.CanReach(*node)) scrollbar->Reveal(*marked);
}

void LevelSelector::ClickLevel(const std::string& strFloor) {
    const auto manager = Gamemanager::Instance();
    manager->closeDiePanel();
    GetEntity().SetActive(false);
    manager->NextLevelButton->SetActive(false);
    CloseIfOpen(*manager->FloorlevelResultWindow);
    CloseIfOpen(*manager->WavelevelResultWindow);

    // Logged before the record changes, so the event names the level being left and not the one
    // picked.
    LogFirstAttempt("FailLevel", CurrentLevel());
    // From the level shown to the stored floor: "12" becomes 24.
    Record().nCurrentFloor = std::stoi(strFloor) * 2;
    manager->bChalangeMode = false;
    manager->BuildCurrentLevel();
}

void LevelSelector::Close() {
    GetEntity().SetActive(false);
    ResumePlay();
}

}  // namespace ember
