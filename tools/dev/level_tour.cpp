/*
 * Brings the game's scene and single levels up for the tools, without the title and its menus.
 * OpenGameScene comes first, since BuildLevel needs the manager that the scene creates; after that
 * BuildLevel can be called again and again in the same scene. ForEachSeedAndFloorLevel opens a
 * scene for each seed but leaves the building to its visitor.
 */
#include "dev/level_tour.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

#include "content/world/world.h"
#include "dev/driver.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "game/game_mode.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

// The tests run in this order because the manager is missing while the scene loads, and its timer
// may be missing after that. The button is looked at last.
void AwaitContinueButton(Driver& driver) {
    const bool ready = driver.WaitUntil([] {
        const auto manager = Gamemanager::Instance();
        return manager && manager->dungeonTimer && manager->LoadingContinueBtn->IsActive();
    });
    if (!ready) throw DriverError("the level never became ready");
}

}  // namespace

// The record is saved and then loaded, as the title would do. The advert flag is set after the
// load, so that the load can't overwrite it.
void OpenGameScene(Driver& driver) {
    SavePreparedRecord(3);
    MyInfo::Instance().Load_CharacterInfo();
    // Or levels past the tenth would wait behind an advert.
    Record().bNoAds = true;
    Scenes::Load("Game");
    driver.Wait(0.1f);
    AwaitContinueButton(driver);
}

void BuildLevel(Driver& driver, int level, std::optional<int> dungeonIndex) {
    Gamemanager& manager = *Gamemanager::Instance();
    // Releases the previous build, in case its button was never tapped.
    manager.LoadingContinueBtn->SetActive(false);
    // One step with the button hidden lets the previous build see it gone. Hiding it also keeps
    // the wait below from taking the old button for the new one.
    driver.Step();

    // Two floors make a level, so level 5 is asked for as floor 10.
    Record().nCurrentFloor = 2 * level;
    manager.curDungeonSeed = 0;
    manager.curDungeonName = dungeonIndex ? "Dungeons/" + manager.DungeonResource.at(*dungeonIndex) : "";
    manager.nSelectDungeonIndex = dungeonIndex.value_or(0);
    manager.Build();
    AwaitContinueButton(driver);
}

void ForEachSeedAndFloorLevel(const Arguments& arguments,
                              const std::function<void(Driver&, int seed, int level)>& visit) {
    int first = 0, last = 0;
    // "1-5" reads two numbers and "3" reads one, which then serves as both ends. Text without a
    // leading number reads none and throws. A range such as "5-2" passes, but visits nothing.
    const int read = std::sscanf(arguments.Text("--seeds").c_str(), "%d-%d", &first, &last);
    if (read < 1) throw DriverError("--seeds wants N or N-M");
    if (read == 1) last = first;
    for (int seed = first; seed <= last; ++seed) {
        DriverOptions options = arguments.options;
        options.seed = static_cast<uint64_t>(seed);
        options.emptyScene = true;
        // Works on a copy of the options, so the caller's stay as they were. The driver lives for
        // one pass of the loop and is gone before the next seed's is made.
        Driver driver(options);
        OpenGameScene(driver);
        for (int level = arguments.Int("--from"); level <= arguments.Int("--to"); ++level)
            if (!IsArenaLevel(level)) visit(driver, seed, level);
    }
}

std::vector<Flag> SeedAndFloorLevelFlags(const char* seeds, std::vector<Flag> more) {
    std::vector<Flag> flags{
        {"--seeds", "The seeds, N or N-M", seeds}, {"--from", "The first level", 1}, {"--to", "The last level", 12}};
    flags.insert(flags.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    return flags;
}

bool ListDungeonSheets(const std::string& prefix,
                       const std::function<void(Driver&, const std::string& folder, int index)>& draw) {
    // The index and `draw` are captured by value, because the sheets are drawn long after this
    // function has returned. The constant result lets a static variable's initialiser make the
    // call.
    for (int index = 0; index < std::ssize(kDungeons); ++index) {
        Listed<Sheet>({prefix + kDungeons[index],
                       [index, draw](Driver& driver, const std::string& folder) { draw(driver, folder, index); }});
    }
    return true;
}

void MoveHeroTo(Driver& driver, Vec3 position) {
    // Slightly above the point, so that the hero doesn't start inside the ground.
    Hero::Instance()->GetEntity().SetPosition(position + kUp * 0.1f);
    driver.Wait(0.1f);
}

}  // namespace ember
