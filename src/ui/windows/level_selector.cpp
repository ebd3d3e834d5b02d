#include "ui/windows/level_selector.h"

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/pause.h"
#include "game/record/my_info.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/windows/level_result_window.h"
#include "ui/windows/level_wave_result_window.h"

namespace ember {
namespace {

constexpr int kWidestBand = 200;

// It closes on the pick and not when the selector opens, so that leaving the selector returns to it.
void CloseIfOpen(ResultWindow& window) {
    if (window.GetEntity().IsActive()) window.Close();
}

}  // namespace

void LevelSelector::OnEnable() {
    PausePlay();
    nMaxDownFloor = std::min(Record().nMaxFloor / 100 * 2 + 20, kWidestBand);
    Start(CreateLevels());
}

Routine LevelSelector::CreateLevels() {
    const int deepest = Record().nMaxFloor;
    for (int floor = deepest - nMaxDownFloor; floor <= deepest; floor += 2) {
        if (floor < 2) continue;
        const std::string level = std::to_string(floor / 2);
        Entity& entry = Instantiate(ElemPrefab, Grid).SetName(level);
        ui::Text& label = *entry.Find("Text")->Get<ui::Text>();
        label.SetText(level + "F");
        if (floor == Record().nCurrentFloor) label.color = currentFloorColor;
        entry.Find("Bt")->Get<ui::Button>()->OnClick(*this, &LevelSelector::ClickLevel, level);
    }
    scrollbar->ScrollTo(1);
    co_await NextFrame();
    scrollbar->ScrollTo(1);
}

void LevelSelector::DestroyLevels() {
    if (!Grid) return;
    for (const auto& entry : Grid->Children()) entry->SetActive(false).Destroy();
}

void LevelSelector::ClickLevel(const std::string& strFloor) {
    const auto manager = Gamemanager::Instance();
    manager->closeDiePanel();
    GetEntity().SetActive(false);
    manager->NextLevelButton->SetActive(false);
    CloseIfOpen(*manager->FloorlevelResultWindow);
    CloseIfOpen(*manager->WavelevelResultWindow);

    LogFirstAttempt("FailLevel", CurrentLevel());
    Record().nCurrentFloor = std::stoi(strFloor) * 2;
    manager->bChalangeMode = false;
    manager->BuildCurrentLevel();
}

void LevelSelector::Close() {
    GetEntity().SetActive(false);
    ResumePlay();
}

}  // namespace ember
