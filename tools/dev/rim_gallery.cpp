#include <algorithm>

#include "content/world/world.h"
#include "dev/contact_sheet.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/registry.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "platform/dungeon/dungeon.h"

namespace ember {
namespace {

const IVec2 kCell{960, 540};
constexpr int kRoomsShown = 4;

// The level on which players meet each dungeon first; the others are shown on the second.
int LevelOf(const std::string& dungeon) {
    if (dungeon == "OldCellars") return 1;
    if (dungeon == "MossRuins") return 6;
    return 2;
}

// The middle and the far corner of a few rooms of one floor, and a passage, where a way on and a dead end must not be
// confused, and where the rooms must not look alike.
void DrawRims(Driver& driver, const std::string& folder, int index) {
    OpenGameScene(driver);
    BuildLevel(driver, LevelOf(kDungeons[index]), index);
    EnterLevel(driver);
    driver.Wait(3.2f);
    Hero::Instance()->bNonAttacking = true;

    const Gamemanager& manager = *Gamemanager::Instance();
    const Vec3 scale = manager.dungeon->config.worldScale;
    ContactSheet sheet(driver, kCell, 2);
    const GridModel& grid = *AsGrid(manager.dungeon->ActiveModel());
    int shown = 0;
    for (const GridCell& room : grid.Cells()) {
        if (room.kind != CellKind::Room) continue;
        if (shown++ == kRoomsShown) break;
        const auto farCorner = std::ranges::find_if(manager.dungeon->Markers(), [&](const Marker& marker) {
            return marker.name == "Nook" && marker.cellId == room.id && marker.transform[0].x > 0.5f;
        });
        const std::string name = "room " + std::to_string(room.id);
        MoveHeroTo(driver, room.Centre() * grid.CellSize() * scale);
        driver.Wait(0.6f);
        sheet.Capture(name + ", middle");
        if (farCorner == manager.dungeon->Markers().end()) continue;
        MoveHeroTo(driver, Vec3(farCorner->transform[3]) * scale);
        driver.Wait(0.6f);
        sheet.Capture(name + ", far corner");
    }
    // A passage, with its low wall on the camera's side.
    MoveHeroTo(driver, grid.Cell(grid.Doors().front().corridor)->Centre() * grid.CellSize() * scale);
    driver.Wait(0.6f);
    sheet.Capture("passage");
    sheet.Save(folder + "/rims-" + kDungeons[index] + ".png");
}

const bool kRimSheets = ListDungeonSheets("rims-", DrawRims);

}  // namespace
}  // namespace ember
