// Builds real floors and lists every monster and breakable prop that stands off the walkable floor, where the held
// attack would turn to it and no hero could walk to it.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/world/world.h"
#include "dev/driver.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/pilot.h"
#include "dev/pilot/played_record.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "enemies/enemy_base.h"
#include "game/breakable_object.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "hero/hero.h"
#include "platform/core/math.h"
#include "platform/dungeon/dungeon.h"
#include "platform/dungeon/grid_model.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

// "Enemy_Queen" of "Enemy_Queen(Clone)".
std::string KindOf(const Entity& entity) {
    const std::string& name = entity.Name();
    return name.substr(0, name.find('('));
}

// A floor's tiles, or an arena's walkable ground.
struct Floor {
    const GridModel* grid = nullptr;
    Vec3 origin, scale;

    bool Holds(Vec3 world) const {
        if (grid) return grid->TileUnder((world - origin) / scale).IsFloor();
        // A body stands off the mesh by its width beside a prop.
        const auto nearest = Navigation::Sample(world, 3);
        return nearest && SqrLength(Flat(*nearest - world)) < 1.5f * 1.5f;
    }
};

std::optional<Floor> FloorInPlay() {
    const auto manager = Gamemanager::Instance();
    if (!manager || !manager->dungeon || !manager->dungeon->GetEntity().IsActive()) return std::nullopt;
    return Floor{AsGrid(manager->dungeon->ActiveModel()), manager->dungeon->Position(),
                 manager->dungeon->config.worldScale};
}

// Plays levels as the pilot does and watches the hero's list of targets: every one listed off the walkable floor,
// and the seconds that the attack stayed turned to one.
int RunPlayed(const Arguments& arguments) {
    const eWeaponType heroClass = ClassNamed(arguments.Text("--play"));
    Driver driver(arguments.options);
    if (const int from = arguments.Int("--from"); from > 1) SavePlayedRecord(from, heroClass);
    Pilot pilot(driver, heroClass);
    std::map<const Entity*, std::string> seen;
    std::map<std::string, int> offFloor;
    int frames = 0, turnedFrames = 0, looks = 0;
    driver.afterStep = [&] {
        if (++frames % 6 != 0) return;
        const auto hero = Hero::Instance();
        const auto floor = FloorInPlay();
        if (!hero || !floor || !HeroCanAct()) return;
        for (const Ref<Entity>& target : hero->PossibleTarget) {
            ++looks;
            if (!target || !target->IsActive() || floor->Holds(target->Position())) continue;
            if (hero->Target == target) turnedFrames += 6;
            if (seen.contains(target.Get())) continue;
            const Vec3 at = target->Position(), from = hero->Position();
            const std::string kind = KindOf(*target);
            seen[target.Get()] = kind;
            ++offFloor[kind];
            fmt::print(
                "level {}: {} listed off the floor at {:.1f},{:.1f},{:.1f}{}, the hero at {:.1f},{:.1f},{:.1f}\n",
                CurrentLevel(), kind, at.x, at.y, at.z, target->IsOnLayer("Ragdoll") ? " (thrown)" : "", from.x, from.y,
                from.z);
            std::fflush(stdout);
        }
    };
    EnterLevel(driver);
    const int last = CurrentLevel() + arguments.Int("--levels") - 1;
    int failed = 0;
    while (CurrentLevel() <= last) {
        const Attempt attempt = pilot.PlayLevel();
        fmt::print("level {} {} in {} s\n", attempt.level, attempt.cleared ? "cleared" : "failed", attempt.seconds);
        std::fflush(stdout);
        if (!attempt.cleared && ++failed > 3) break;
        if (attempt.cleared)
            pilot.GoOn();
        else
            pilot.GoTo(attempt.level);
    }
    driver.afterStep = nullptr;
    int off = 0;
    for (const auto& [kind, count] : offFloor) {
        fmt::print("{}: {} listed off the floor\n", kind, count);
        off += count;
    }
    fmt::print("{} targets listed off the floor, of {} looks at a listed one; the attack turned to them for {:.1f} s\n",
               off, looks, static_cast<float>(turnedFrames) / 60);
    return off == 0 ? 0 : 1;
}

int RunTargetProbe(const Arguments& arguments) {
    if (!arguments.Text("--play").empty()) return RunPlayed(arguments);
    const bool verbose = arguments.Text("--verbose") == "yes";
    std::map<std::string, int> offFloor;  // by kind
    int floors = 0, targets = 0;
    ForEachSeedAndFloorLevel(arguments, [&](Driver& driver, int seed, int level) {
        for (int dungeon = 0; dungeon < std::ssize(kDungeons); ++dungeon) {
            BuildLevel(driver, level, dungeon);
            const Dungeon& built = *Gamemanager::Instance()->dungeon;
            const GridModel* grid = AsGrid(built.ActiveModel());
            if (!grid) throw DriverError("the floor is not a grid");
            const Floor floor{grid, built.Position(), built.config.worldScale};
            ++floors;
            const auto note = [&](const Entity& target) {
                ++targets;
                if (floor.Holds(target.Position())) return;
                ++offFloor[KindOf(target)];
                if (!verbose) return;
                fmt::print("level {} seed {} {}: {} at {:.1f},{:.1f},{:.1f}\n", level, seed, kDungeons[dungeon],
                           KindOf(target), target.Position().x, target.Position().y, target.Position().z);
            };
            for (const Ref<EnemyBase>& enemy : FindComponents<EnemyBase>(true)) note(enemy->GetEntity());
            for (const Ref<BreakableObject>& prop : FindComponents<BreakableObject>(true)) note(prop->GetEntity());
        }
    });
    int off = 0;
    for (const auto& [kind, count] : offFloor) {
        fmt::print("{}: {} off the floor\n", kind, count);
        off += count;
    }
    fmt::print("{} of {} targets on {} floors stand off the floor\n", off, targets, floors);
    return off == 0 ? 0 : 1;
}

// "targets": what the hero's targeting sphere lists, nearest first, and which one the attack is turned to.
void PrintTargets(Driver&, const std::string&) {
    const auto hero = Hero::Instance();
    const auto floor = FloorInPlay();
    if (!hero) throw DriverError("no hero");
    const Vec3 from = hero->Position();
    fmt::print("hero at {:.1f},{:.1f},{:.1f} facing {:.2f},{:.2f}\n", from.x, from.y, from.z,
               hero->GetEntity().Forward().x, hero->GetEntity().Forward().z);
    std::vector<Ref<Entity>> listed = hero->PossibleTarget;
    std::ranges::sort(listed, {},
                      [&](const Ref<Entity>& target) { return target ? SqrDistance(target->Position(), from) : 1e9f; });
    for (const Ref<Entity>& target : listed) {
        if (!target) continue;
        const Vec3 at = target->Position();
        fmt::print("  {} at {:.1f},{:.1f},{:.1f}, {:.1f} m{}{}{}\n", KindOf(*target), at.x, at.y, at.z,
                   Distance(at, from), floor && !floor->Holds(at) ? ", off the floor" : "",
                   target->IsActive() ? "" : ", switched off", hero->Target == target ? ", turned to" : "");
    }
}

const Listed<ScriptCommand> kTargets{{"targets", PrintTargets}};

const Listed<Verb> kVerb{
    {"target-probe",
     "Builds real floors of every dungeon and counts, by kind, the monsters and breakable props placed off the "
     "walkable floor; fails when there is one",
     SeedAndFloorLevelFlags("1-3", {{"--verbose", "yes prints each one, with where it stands", "no"},
                                    {"--play",
                                     "paladin, gunner or magician: plays --levels from --from as the pilot does and "
                                     "watches the hero's list of targets instead"},
                                    {"--levels", "How many levels to play", 12}}),
     RunTargetProbe}};

}  // namespace
}  // namespace ember
