// Builds real floors and lists every monster and breakable prop that stands off the walkable floor, where the held
// attack would turn to it and no hero could walk to it.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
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
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "platform/core/math.h"
#include "platform/dungeon/dungeon.h"
#include "platform/dungeon/grid_model.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/camera.h"
#include "platform/scene/entity.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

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

// Watches the normal attack for a target that it stays turned to while none of the hero's blows or shots reaches it,
// and tells of each once it has been so for `seconds`.
class VainAim {
public:
    explicit VainAim(float seconds) : seconds(seconds) {}

    // Once a frame; true when the target turned to has just been so long in vain. A frozen hero fires nothing.
    bool Watch() {
        const auto hero = Hero::Instance();
        const bool firing = hero && HeroCanAct() && !hero->bPause && hero->currentState == hero->NormalSlot;
        const Ref<Entity> target = firing ? hero->Target : Ref<Entity>();
        const Ref<EnemyBase> enemy = target ? target->Get<EnemyBase>() : nullptr;
        const float now = Time::Now();
        if (!target || target != locked || (enemy && enemy->fStruckByHeroAt >= since)) {
            locked = target;
            since = now;
            told = false;
            return false;
        }
        if (told || now - since < seconds) return false;
        told = true;
        return ++count, true;
    }

    void Print() const {
        const auto hero = Hero::Instance();
        const Vec3 at = locked->Position(), from = hero->Position();
        const Ref<EnemyBase> enemy = locked->Get<EnemyBase>();
        const Vec3 pixel = Camera::Main()->WorldToScreen(at + kUp);
        const auto floor = FloorInPlay();
        fmt::print(
            "level {}: turned {:.1f} s in vain to {} at {:.1f},{:.1f},{:.1f} ({:.1f} m off, {:.1f} up), the hero at "
            "{:.1f},{:.1f},{:.1f}; its pixel {:.0f},{:.0f}, state {}, layer {}{}{}\n",
            CurrentLevel(), seconds, KindOf(*locked), at.x, at.y, at.z, Distance(at, from), at.y - from.y, from.x,
            from.y, from.z, pixel.x, pixel.y, enemy ? static_cast<int>(enemy->state) : -1, locked->Layer(),
            floor && !floor->Holds(at) ? ", off the floor" : "", enemy && enemy->Invincible ? ", invincible" : "");
        std::fflush(stdout);
    }

    int count = 0;

private:
    float seconds;
    Ref<Entity> locked;
    float since = 0;
    bool told = false;
};

// Plays levels as the pilot does and watches the hero's list of targets: every one listed off the walkable floor,
// the seconds that the attack stayed turned to one, and every target that it turned to
// for 2 s without one blow of the hero's reaching it.
int RunPlayed(const Arguments& arguments) {
    const eWeaponType heroClass = ClassNamed(arguments.Text("--play"));
    Driver driver(arguments.options);
    if (const int from = arguments.Int("--from"); from > 1) SavePlayedRecord(from, heroClass);
    Pilot pilot(driver, heroClass);
    std::map<const Entity*, std::string> seen;
    std::map<std::string, int> offFloor;
    int frames = 0, turnedFrames = 0, looks = 0;
    VainAim vain(2);
    const std::string shots = arguments.Text("--shots");
    driver.afterStep = [&] {
        if (vain.Watch()) {
            vain.Print();
            if (!shots.empty()) driver.Shot(fmt::format("{}/vain{:03}.png", shots, vain.count));
        }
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
    fmt::print("{} targets turned to for 2 s in vain\n", vain.count);
    return off == 0 && vain.count == 0 ? 0 : 1;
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

// "aim-sweep [FOLDER]": stands the hero, kept alive, on every 2 m of the floor's rooms and corridors in turn and holds
// the attack there for 4 s with the stick let go, telling where it stayed turned for 1.5 s to a target that none of
// the hero's blows or shots reached, with a picture of each in FOLDER.
void SweepAim(Driver& driver, const std::string& folder) {
    const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
    const GridModel* grid = AsGrid(dungeon.ActiveModel());
    if (!grid) throw DriverError("the floor is not a grid");
    const Vec3 cell = grid->CellSize() * dungeon.config.worldScale;
    VainAim vain(1.5f);
    int spots = 0;
    for (const GridCell& room : grid->Cells()) {
        const Vec3 low(room.bounds.location), size(room.bounds.size);
        for (float x = 0.5f; x < size.x; x += 2) {
            for (float z = 0.5f; z < size.z; z += 2) {
                const Vec3 world = dungeon.Position() + (low + Vec3(x, 0, z)) * cell;
                const auto spot = Navigation::Sample(world, 1);
                if (!spot) continue;
                ++spots;
                MoveHeroTo(driver, *spot);
                driver.SetKey(Key::Attack, true);
                for (int frame = 0; frame < 240; ++frame) {
                    Record().stat.fCurHP = Record().stat.fDestHP = Record().stat.fMaxHP;
                    driver.Step();
                    if (!vain.Watch()) continue;
                    vain.Print();
                    if (!folder.empty()) driver.Shot(fmt::format("{}/vain{:03}.png", folder, vain.count));
                }
                driver.SetKey(Key::Attack, false);
                driver.Wait(0.6f);
            }
        }
    }
    fmt::print("{} spots, {} times the attack stayed turned in vain to a target\n", spots, vain.count);
}

const Listed<ScriptCommand> kTargets{{"targets", PrintTargets}};
const Listed<ScriptCommand> kSweep{{"aim-sweep", SweepAim}};

const Listed<Verb> kVerb{
    {"target-probe",
     "Builds real floors of every dungeon and counts, by kind, the monsters and breakable props placed off the "
     "walkable floor; fails when there is one",
     SeedAndFloorLevelFlags("1-3", {{"--verbose", "yes prints each one, with where it stands", "no"},
                                    {"--play",
                                     "paladin, gunner or magician: plays --levels from --from as the pilot does and "
                                     "watches the hero's list of targets instead"},
                                    {"--shots", "with --play, a folder for a picture of each target turned to in vain"},
                                    {"--levels", "How many levels to play", 12}}),
     RunTargetProbe}};

}  // namespace
}  // namespace ember
