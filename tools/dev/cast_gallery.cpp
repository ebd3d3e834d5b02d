// Each dungeon's monsters, unique monsters and bosses on its own floor and through the game's camera, where one that
// blends into the stone shows up.
#include <algorithm>
#include <set>

#include "content/world/world.h"
#include "dev/contact_sheet.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/registry.h"
#include "dev/training_ground.h"
#include "enemies/enemy_base.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/dungeon/dungeon.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

// Play time let pass between entering a level and arranging the picture, 192 frames at 60 a
// second.
constexpr float kBannerSeconds = 3.2f;

// Picks the cell with the widest floor, x times z, and takes the first of equals. Cells are
// measured in grid units, so the centre is multiplied by the cell size to get a place in the
// world. The active dungeon model must be a grid with at least one cell.
Vec3 LargestRoom() {
    const GridModel& grid = *AsGrid(Gamemanager::Instance()->dungeon->ActiveModel());
    const auto area = [](const GridCell& cell) { return cell.bounds.size.x * cell.bounds.size.z; };
    return std::ranges::max(grid.Cells(), {}, area).Centre() * grid.CellSize();
}

// Across the picture, that far beyond the hero. Returns the last of the row.
EnemyBase& LineUp(const Json& names, float beyond, float spacing) {
    const std::vector<std::string> listed = names.AsStrings();
    // The set drops repeated names and sorts the rest, so a row stands in alphabetical order
    // whatever the order in the asset. At least one name is needed, because the last enemy made is
    // returned by reference.
    const std::set<std::string> kinds(listed.begin(), listed.end());
    const Quat view = LookRotation(TrainingGround::Ahead()) * Euler(0, -90, 0);
    // Centres the row on the hero: four kinds at a spacing of 2.6 stand at -3.9, -1.3, 1.3 and
    // 3.9.
    float across = -spacing * static_cast<float>(kinds.size() - 1) / 2;
    Ref<EnemyBase> enemy;
    for (const std::string& kind : kinds) {
        const Vec3 place = HeroPosition() + view * Vec3(across, 0, beyond);
        enemy = CreateEnemy(EnemyTemplate(kind), place).SetRotation(view * Euler(0, 160, 0)).Get<EnemyBase>();
        across += spacing;
    }
    return *enemy;
}

void DrawCasts(Driver& driver, const std::string& folder) {
    OpenGameScene(driver);
    ContactSheet sheet(driver, {800, 450}, 3);
    for (int index = 0; index < std::ssize(kDungeons); ++index) {
        BuildLevel(driver, 2, index);
        EnterLevel(driver);
        driver.Wait(kBannerSeconds);
        Hero::Instance()->bNonAttacking = true;
        MoveHeroTo(driver, LargestRoom());
        // The level's own enemies are switched off, so that they do not mix with the rows set up
        // below.
        for (const Ref<Entity>& resident : LevelNode("Enemies")->Children()) resident->SetActive(false);

        // Casts are looked up by position, so their order in the asset must match that of
        // kDungeons.
        const Json cast = LoadAsset("enemies/casts.json")["dungeons"][index];
        // Only the last monster in alphabetical order becomes a champion, since LineUp returns
        // just that one.
        LineUp(cast["monsters"], -3, 2.6f).ChangeChampionMonster({}, nullptr, 0);
        LineUp(cast["uniques"], 1.5f, 7);
        LineUp(cast["bosses"], 5, 7);
        driver.Wait(0.2f);
        sheet.Capture(kDungeons[index]);
    }
    sheet.Save(folder + "/enemies_at_home.png");
}

const Listed<Sheet> kCasts{{"enemies_at_home", DrawCasts}};

}  // namespace
}  // namespace ember
