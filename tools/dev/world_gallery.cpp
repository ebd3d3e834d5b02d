/*
 * Draws pictures of the dungeons, the arenas and the minimap, and checks that the levels build.
 * The drawings open the game scene, enter a level, then move the hero from place to place and
 * capture what the driver shows. Level and hero are reached through the Gamemanager and Hero
 * singletons, so a level has to be entered before the hero is moved.
 */
#include <algorithm>

#include "content/world/world.h"
#include "dev/contact_sheet.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/registry.h"
#include "enemies/hero_and_dk_spawn.h"
#include "game/gamemanager.h"
#include "game/text/localization_text.h"
#include "hero/hero.h"
#include "platform/core/log.h"
#include "platform/dungeon/dungeon.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

const IVec2 kCell{960, 540};
// Several, so that the sheets do not all show one layout.
constexpr std::array kShownLevels{2, 3, 4, 6};
constexpr float kBannerSeconds = 3.2f;

// Uses Hero::Instance() unchecked, so it comes after the level is entered. DrawArenas calls it
// again after each BuildLevel.
void StartPlaying(Driver& driver) {
    EnterLevel(driver);
    driver.Wait(kBannerSeconds);
    Hero::Instance()->bNonAttacking = true;
}

void Visit(Driver& driver, ContactSheet& sheet, Vec3 place, const std::string& label) {
    MoveHeroTo(driver, place);
    driver.Wait(0.6f);
    sheet.Capture(label);
}

void DrawDungeon(Driver& driver, const std::string& folder, int index) {
    OpenGameScene(driver);
    // Dungeon 0 is shown at level 1; the others take turns through the list: 1 gives level 3, 2
    // gives 4, 3 gives 6, and 4 wraps round to 2.
    BuildLevel(driver, index == 0 ? 1 : kShownLevels[index % kShownLevels.size()], index);
    StartPlaying(driver);
    driver.Shot(folder + "/dungeon-" + kDungeons[index] + ".png");

    const Gamemanager& manager = *Gamemanager::Instance();
    const GridModel& grid = *AsGrid(manager.dungeon->ActiveModel());
    const auto area = [](const GridCell& cell) { return cell.bounds.size.x * cell.bounds.size.z; };
    // The lower cell of the first stairs or, on a level without stairs, the corridor behind the
    // first door; the level needs one of the two.
    const int passage = grid.Stairs().empty() ? grid.Doors().front().corridor : grid.Stairs().front().lower;
    const auto treasure = FindComponent<ThemeVolume>();

    ContactSheet sheet(driver, kCell, 2);
    // Cells are measured in grid units, so their centres are scaled by CellSize; the treasure's
    // and the keeper's positions below are used as they are.
    Visit(driver, sheet, std::ranges::max(grid.Cells(), {}, area).Centre() * grid.CellSize(), "hall");
    Visit(driver, sheet, grid.Cell(passage)->Centre() * grid.CellSize(), "passage");
    if (treasure) Visit(driver, sheet, treasure->Position(), "treasure room");
    Visit(driver, sheet, manager.heroAndDKSpawner->endPosition, "keeper's room");
    sheet.Save(folder + "/dungeon-" + kDungeons[index] + "-rooms.png");
}

void DrawArenas(Driver& driver, const std::string& folder) {
    OpenGameScene(driver);
    ContactSheet sheet(driver, kCell, 2);
    for (int level : {15, 5, 10}) {
        BuildLevel(driver, level);
        StartPlaying(driver);
        driver.Wait(6);
        const std::string name = Gamemanager::Instance()->currentWaveSceneNamae;
        // Two views of each arena, so that in two columns every arena has a row of its own.
        Visit(driver, sheet, {9, 0, 6}, name);
        Visit(driver, sheet, {-9, 0, -3}, name);
    }
    sheet.Save(folder + "/arenas.png");
}

// Half of the way to the keeper, who is then called.
void DrawMinimap(Driver& driver, const std::string& folder) {
    OpenGameScene(driver);
    StartPlaying(driver);
    Gamemanager& manager = *Gamemanager::Instance();
    const auto corners =
        Navigation::FindPath(Hero::Instance()->Position(), manager.heroAndDKSpawner->endPosition).corners;
    // Never saved: it serves only to have frames drawn along the walk.
    ContactSheet scratch(driver, driver.Options().size, 1);
    // Half of the corners, not of the distance: with seven, the hero walks to the first three.
    for (size_t i = 0; i < corners.size() / 2; ++i) {
        // Flat leaves height out of the distance, and within 1 unit counts as there. A corner 12
        // units away takes steps of 5, 5 and 2, with a frame drawn after each.
        while (SqrLength(Flat(corners[i] - Hero::Instance()->Position())) > 1) {
            MoveHeroTo(driver, MoveTowards(Hero::Instance()->Position(), corners[i], 5));
            // The fog lifts only in frames that are drawn.
            scratch.Capture();
        }
    }
    manager.DungeonKeeper_Gen();
    driver.Wait(5);
    driver.Shot(folder + "/minimap.png");
}

// Building each level once finds every fault in its theme, its props and their models.
void CheckWorld(Driver& driver) {
    OpenGameScene(driver);
    for (int index = 0; index < std::ssize(kDungeons); ++index) {
        BuildLevel(driver, 2, index);
        const std::string& key = Gamemanager::Instance()->DungeonName[index];
        // A key that comes back unchanged is taken as having no text.
        if (LocalizationText::GetText(key) == key) Log::Error("The dungeon's name {} has no text", key);
    }
    // The same levels that DrawArenas shows, built without a dungeon index.
    for (int level : {5, 10, 15}) BuildLevel(driver, level);
}

const Listed<Check> kWorldCheck{{"world", CheckWorld}};
const Listed<Sheet> kArenaSheet{{"arenas", DrawArenas}};
const Listed<Sheet> kMinimapSheet{{"minimap", DrawMinimap}};
// The bool is there so that the call runs while the program's statics are set up.
const bool kDungeonSheets = ListDungeonSheets("dungeon-", DrawDungeon);

}  // namespace
}  // namespace ember
