// Builds real floors and tells how many of their monsters a player meets on the walk from the start to the keeper's
// room, against the steps that call the keeper.
#include "dev/route_probe.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "content/world/world.h"
#include "dev/driver.h"
#include "dev/level_tour.h"
#include "dev/registry.h"
#include "enemies/enemy_base.h"
#include "enemies/hero_and_dk_spawn.h"
#include "enemies/surroundings.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/waypoint.h"
#include "hero/hero.h"
#include "platform/dungeon/dungeon.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/interface.h"
#include "platform/ui/layout_tree.h"
#include "ui/windows/step_bar.h"

namespace ember {
namespace {

const GridModel& ActiveGrid() {
    const GridModel* grid = AsGrid(Gamemanager::Instance()->dungeon->ActiveModel());
    if (!grid) throw DriverError("the floor is not a grid");
    return *grid;
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    const float length = glm::dot(along, along);
    const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0.f;
    return Distance(point, from + along * share);
}

float DistanceToWay(Vec3 point, const NavPath& way) {
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 1; i < way.corners.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, way.corners[i - 1], way.corners[i]));
    return nearest;
}

// "OldCellars" of "Dungeons/OldCellars".
std::string DungeonName() {
    const std::string& path = Gamemanager::Instance()->curDungeonName;
    return path.substr(path.find('/') + 1);
}

int RunRouteProbe(const Arguments& arguments) {
    const float within = arguments.Float("--within");
    const float margin = arguments.Float("--margin");
    std::optional<int> dungeon;
    if (const std::string& name = arguments.Text("--dungeon"); !name.empty()) {
        const auto found = std::ranges::find(kDungeons, name);
        if (found == kDungeons.end()) throw DriverError("no dungeon is called " + name);
        dungeon = static_cast<int>(found - kDungeons.begin());
    }
    int tooFew = 0, floors = 0;
    ForEachSeedAndFloorLevel(arguments, [&](Driver& driver, int seed, int level) {
        BuildLevel(driver, level, dungeon);
        const WayTally tally = TallyTheWay(within, arguments.Text("--verbose") == "yes");
        const bool enough = static_cast<float>(tally.onWay) >= static_cast<float>(tally.needed) * (1 + margin);
        tooFew += enough ? 0 : 1;
        ++floors;
        fmt::print(
            "{{\"level\":{},\"seed\":{},\"dungeon\":\"{}\",\"walkMetres\":{:.0f},\"foes\":{},\"onWay\":{},"
            "\"needed\":{},\"enough\":{}}}\n",
            level, seed, DungeonName(), tally.walk, tally.foes, tally.onWay, tally.needed, enough);
        std::fflush(stdout);
    });
    fmt::print("{} of {} floors hold too few on the way\n", tooFew, floors);
    return tooFew == 0 ? 0 : 1;
}

const Listed<Verb> kVerb{
    {"route-probe",
     "Builds real floors and prints, for each, the monsters within reach of the walk from the start to the keeper's "
     "room against the steps that call the keeper; fails when a floor holds too few on the way",
     SeedAndFloorLevelFlags(
         "1-5", {{"--within", "Metres from the walk that count as on the way", 8.0},
                 {"--margin", "The share of the steps that the way must hold beyond them", 0.1},
                 {"--dungeon", "Lays every level out as this dungeon rather than its own"},
                 {"--verbose", "yes lists where each group lies and how far off the way, to standard error", "no"}}),
     RunRouteProbe}};

void PrintExits(Driver&, const std::string&) {
    for (const StartExit& exit : StartRoomExits()) {
        fmt::print("exit at {:.0f},{:.0f} shows at {:.0f},{:.0f}: {}\n", exit.world.x, exit.world.z, exit.pixel.x,
                   exit.pixel.y,
                   !exit.onScreen       ? "off screen"
                   : exit.under.empty() ? "clear"
                                        : "under " + exit.under);
    }
}

const Listed<ScriptCommand> kExits{{"exits", PrintExits}};

// "hero-at X Z": puts the hero on the floor there, to look at a room without walking to it.
void PutHero(Driver& driver, const std::string& where) {
    float x = 0, z = 0;
    if (std::sscanf(where.c_str(), "%f %f", &x, &z) != 2) throw DriverError("hero-at wants X Z");
    const std::optional<Vec3> spot = Navigation::Sample(Vec3(x, 0, z), 8);
    if (!spot) throw DriverError(fmt::format("no floor near {},{}", x, z));
    MoveHeroTo(driver, *spot);
}

const Listed<ScriptCommand> kHeroAt{{"hero-at", PutHero}};

// "where": the hero's place and height, the tile under him and the height of its floor, and the nearest walkable
// ground below his feet.
void PrintWhere(Driver&, const std::string&) {
    const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
    const GridModel& grid = ActiveGrid();
    const Vec3 scale = grid.CellSize() * dungeon.config.worldScale;
    const Vec3 hero = Hero::Instance()->Position();
    const GridTile tile = grid.TileUnder((hero - dungeon.Position()) / dungeon.config.worldScale);
    const float floor = dungeon.Position().y + static_cast<float>(tile.height) * scale.y;
    const std::optional<Vec3> ground = Navigation::Sample(hero, 8);
    fmt::print("hero at {:.2f},{:.2f},{:.2f}; tile {} cell {} height {}{}{}, floor at {:.2f}; walkable at {}\n", hero.x,
               hero.y, hero.z, tile.IsFloor() ? "floor" : "none", tile.cell, tile.height,
               tile.containsStair ? " stair" : "", tile.containsDoor ? " door" : "", floor,
               ground ? fmt::format("{:.2f},{:.2f},{:.2f}", ground->x, ground->y, ground->z) : "none");
}

const Listed<ScriptCommand> kWhere{{"where", PrintWhere}};

// "off-floor": every place on a 0.5 m raster where the navigation mesh lies over no floor tile, or more than 0.3 m
// above or below the floor of its tile (stairs excepted).
void PrintOffFloor(Driver&, const std::string&) {
    const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
    const GridModel& grid = ActiveGrid();
    const Vec3 scale = grid.CellSize() * dungeon.config.worldScale;
    GridVector low(std::numeric_limits<int>::max()), high(std::numeric_limits<int>::min());
    for (const GridCell& cell : grid.Cells()) {
        low = glm::min(low, cell.bounds.location);
        high = glm::max(high, cell.bounds.location + cell.bounds.size);
    }
    int found = 0;
    for (float x = static_cast<float>(low.x - 1) * scale.x; x <= static_cast<float>(high.x + 1) * scale.x; x += 0.5f) {
        for (float z = static_cast<float>(low.z - 1) * scale.z; z <= static_cast<float>(high.z + 1) * scale.z;
             z += 0.5f) {
            for (float y = 0; y <= 8; y += 0.5f) {
                const Vec3 at = dungeon.Position() + Vec3(x, y, z);
                const std::optional<Vec3> ground = Navigation::Sample(at, 0.3f);
                if (!ground) continue;
                const GridTile tile = grid.TileUnder((*ground - dungeon.Position()) / dungeon.config.worldScale);
                const float floor = dungeon.Position().y + static_cast<float>(tile.height) * scale.y;
                if (tile.IsFloor() && (tile.containsStair || std::abs(ground->y - floor) < 0.3f)) continue;
                fmt::print("walkable at {:.2f},{:.2f},{:.2f} over {} height {} (floor {:.2f})\n", ground->x, ground->y,
                           ground->z, tile.IsFloor() ? "floor" : "no floor", tile.height, floor);
                ++found;
            }
        }
    }
    for (const Ref<Entity>& foe : LevelNode("Enemies")->Children()) {
        if (!foe->IsActive()) continue;
        const Vec3 at = foe->Position();
        const GridTile tile = grid.TileUnder((at - dungeon.Position()) / dungeon.config.worldScale);
        const float floor = dungeon.Position().y + static_cast<float>(tile.height) * scale.y;
        if (tile.containsStair || std::abs(at.y - floor) < 0.3f) continue;
        fmt::print("{} stands at {:.2f},{:.2f},{:.2f} (floor {:.2f})\n", foe->Name(), at.x, at.y, at.z, floor);
        ++found;
    }
    fmt::print("{} places off the floor\n", found);
}

const Listed<ScriptCommand> kOffFloor{{"off-floor", PrintOffFloor}};

// "sample X Y Z METRES": the nearest point of the navigation mesh within so many metres of that one.
void PrintSample(Driver&, const std::string& where) {
    float x = 0, y = 0, z = 0, reach = 0;
    if (std::sscanf(where.c_str(), "%f %f %f %f", &x, &y, &z, &reach) != 4)
        throw DriverError("sample wants X Y Z METRES");
    const std::optional<Vec3> ground = Navigation::Sample(Vec3(x, y, z), reach);
    fmt::print("{:.2f},{:.2f},{:.2f}: {}\n", x, y, z,
               ground ? fmt::format("{:.2f},{:.2f},{:.2f}", ground->x, ground->y, ground->z) : "none");
}

const Listed<ScriptCommand> kSample{{"sample", PrintSample}};

// "doors": every room's ways out, as the room's middle and the opening's.
void PrintDoors(Driver&, const std::string&) {
    const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
    const GridModel& grid = ActiveGrid();
    const Vec3 cell = grid.CellSize();
    const auto toWorld = [&](Vec3 at) { return dungeon.Position() + at * cell * dungeon.config.worldScale; };
    for (const GridDoor& door : grid.Doors()) {
        const GridCell* room = grid.Cell(door.room);
        if (!room) continue;
        const Vec3 middle = toWorld(Vec3(room->bounds.location) + Vec3(room->bounds.size) * Vec3(0.5f, 0, 0.5f));
        const Vec3 opening = toWorld(Vec3(door.tiles.location) + Vec3(door.tiles.size) * Vec3(0.5f, 0, 0.5f));
        fmt::print("room {} at {:.0f},{:.0f}: door at {:.0f},{:.0f} to corridor {}\n", door.room, middle.x, middle.z,
                   opening.x, opening.z, door.corridor);
    }
}

const Listed<ScriptCommand> kDoors{{"doors", PrintDoors}};

// "stairs": every flight of the floor, as its middle and the way up.
void PrintStairs(Driver&, const std::string&) {
    const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
    const GridModel& grid = ActiveGrid();
    const Vec3 cell = grid.CellSize();
    for (const GridStair& stair : grid.Stairs()) {
        const Vec3 middle = dungeon.Position() + (Vec3(stair.tiles.location) + Vec3(stair.tiles.size) * 0.5f) * cell *
                                                     dungeon.config.worldScale;
        fmt::print("stair at {:.1f},{:.1f}, up {},{}\n", middle.x, middle.z, stair.upward.x, stair.upward.z);
    }
}

const Listed<ScriptCommand> kStairs{{"stairs", PrintStairs}};

// "ways-on": stands the hero in the middle of each room of the walk in turn and tells whether the way on shows.
void PrintWaysOn(Driver& driver, const std::string&) {
    for (const WayOn& way : WaysOn(driver)) {
        fmt::print("room {} at {:.0f},{:.0f}, from {}: way on at {:.0f},{:.0f} shows at {:.0f},{:.0f}: {}\n", way.room,
                   way.middle.x, way.middle.z, way.from, way.door.world.x, way.door.world.z, way.door.pixel.x,
                   way.door.pixel.y,
                   !way.door.onScreen            ? "off screen"
                   : !way.door.under.empty()     ? "under " + way.door.under
                   : !way.door.headUnder.empty() ? "partly under " + way.door.headUnder
                                                 : "clear");
    }
}

const Listed<ScriptCommand> kWaysOn{{"ways-on", PrintWaysOn}};

// "kept-clear": the boxes of the HUD that the world's markers and numbers keep clear of, in pixels.
void PrintKeptClear(Driver&, const std::string&) {
    for (const ui::Box& kept : ui::Interface::Get().Layout().KeptClear())
        fmt::print("{:.0f},{:.0f} to {:.0f},{:.0f}\n", kept.min.x, kept.min.y, kept.max.x, kept.max.y);
}

const Listed<ScriptCommand> kKeptClear{{"kept-clear", PrintKeptClear}};

// "props-near X Z METRES": the name and place of every prop of the floor that stands within so many metres.
void PrintPropsNear(Driver&, const std::string& where) {
    float x = 0, z = 0, reach = 0;
    if (std::sscanf(where.c_str(), "%f %f %f", &x, &z, &reach) != 3) throw DriverError("props-near wants X Z METRES");
    for (const Ref<Entity>& prop : Gamemanager::Instance()->dungeon->Props()) {
        const Vec3 at = prop->Position();
        if (Distance(Vec3(at.x, 0, at.z), Vec3(x, 0, z)) <= reach)
            fmt::print("{} at {:.1f},{:.1f}\n", prop->Name(), at.x, at.z);
    }
}

const Listed<ScriptCommand> kPropsNear{{"props-near", PrintPropsNear}};

// "keeper-at X Z": calls the floor's keeper in, if it is not yet, and puts it on the floor there.
void PutKeeper(Driver&, const std::string& where) {
    float x = 0, z = 0;
    if (std::sscanf(where.c_str(), "%f %f", &x, &z) != 2) throw DriverError("keeper-at wants X Z");
    Gamemanager& manager = *Gamemanager::Instance();
    const Ref<EnemyBase> keeper = manager.heroAndDKSpawner->DKEnemy;
    if (!keeper) throw DriverError("this level has no keeper");
    if (!keeper->GetEntity().IsActive()) manager.DungeonKeeper_Gen();
    const std::optional<Vec3> spot = Navigation::Sample(Vec3(x, 0, z), 8);
    if (!spot) throw DriverError(fmt::format("no floor near {},{}", x, z));
    keeper->GetEntity().SetPosition(*spot);
}

const Listed<ScriptCommand> kKeeperAt{{"keeper-at", PutKeeper}};

// "keeper-where": the keeper's place, state, phase and share of HP, the hero's place and how far apart they stand,
// and the exit portal's place once there is one.
void PrintKeeper(Driver&, const std::string&) {
    const Ref<EnemyBase> keeper = Gamemanager::Instance()->heroAndDKSpawner->DKEnemy;
    if (!keeper) throw DriverError("this level has no keeper");
    const Vec3 at = keeper->GetEntity().Position();
    const Vec3 hero = Hero::Instance()->GetEntity().Position();
    fmt::print(
        "keeper at {:.1f},{:.1f} state {} phase {} hp {:.3f} active {}; hero at {:.1f},{:.1f} hp {:.0f}, {:.1f} m "
        "apart\n",
        at.x, at.z, static_cast<int>(keeper->state), static_cast<int>(keeper->phaseState), keeper->HPRatio(),
        keeper->GetEntity().IsActive(), hero.x, hero.z, Record().stat.fCurHP,
        Distance(Vec3(at.x, 0, at.z), Vec3(hero.x, 0, hero.z)));
    if (const Ref<Entity> portal = FindEntity("ExitPortal")) {
        const Vec3 place = portal->Position();
        const std::optional<Vec3> ground = Navigation::Sample(place, 0.5f);
        fmt::print("  portal at {:.1f},{:.1f},{:.1f}, {}; keeper's height {:.1f}\n", place.x, place.y, place.z,
                   ground ? "on the walkable floor" : "off the walkable floor", at.y);
    }
    for (const Ref<EnemyBase>& other : FindEntity("Enemies")->GetAllInChildren<EnemyBase>()) {
        if (other == keeper || other->IsDead()) continue;
        const Vec3 place = other->GetEntity().Position();
        fmt::print("  {} at {:.1f},{:.1f} state {}\n", other->GetEntity().Name(), place.x, place.z,
                   static_cast<int>(other->state));
    }
}

const Listed<ScriptCommand> kKeeperWhere{{"keeper-where", PrintKeeper}};

}  // namespace

namespace {

// How high above its floor the head of an opening's arch shows.
constexpr float kOpeningHeight = 2.2f;

// The middle of the opening, on the line between the room's floor and the corridor's, as the picture shows it now.
StartExit Showing(const Dungeon& dungeon, const GridModel& grid, const GridDoor& door) {
    const Camera& camera = *Camera::Main();
    const Vec2 size = camera.PixelSize();
    const Vec3 cell = grid.CellSize();
    const Vec3 middle = (Vec3(door.tiles.location) + Vec3(door.tiles.size) * Vec3(0.5f, 0, 0.5f)) * cell;
    StartExit exit;
    exit.world = dungeon.Position() + (middle + Vec3(door.outward) * cell * 0.5f) * dungeon.config.worldScale;
    const auto pixelOf = [&](Vec3 at) {
        const Vec3 screen = camera.WorldToScreen(at);
        return std::pair(Vec2(screen.x, size.y - screen.y), screen.z > 0);
    };
    const auto [pixel, ahead] = pixelOf(exit.world);
    exit.pixel = pixel;
    exit.onScreen = ahead && ui::Box{{0, 0}, size}.Contains(exit.pixel);
    const ui::LayoutTree& layout = ui::Interface::Get().Layout();
    if (const ui::LayoutNode* cover = layout.HitAt(exit.pixel)) exit.under = cover->entity->Name();
    // The opening reads as a way only where the head of its arch shows too, and the readouts cover it as well.
    const Vec2 head = pixelOf(exit.world + Vec3(0, kOpeningHeight, 0)).first;
    for (const Vec2& at : {exit.pixel, head}) {
        if (!exit.headUnder.empty()) break;
        if (const ui::Control* control = layout.ControlAt(at)) {
            exit.headUnder = control->GetEntity().Name();
        } else if (std::ranges::any_of(layout.KeptClear(), [&](const ui::Box& kept) { return kept.Contains(at); })) {
            exit.headUnder = "a readout";
            for (const ui::LayoutNode* node : layout.Nodes()) {
                if (node->rect && node->rect->keptClear && node->ScreenBox().Contains(at))
                    exit.headUnder = node->entity->Name();
            }
        }
    }
    return exit;
}

}  // namespace

std::vector<StartExit> StartRoomExits() {
    const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
    const GridModel& grid = ActiveGrid();
    const auto rooms = grid.FurthestRooms();
    if (!rooms) throw DriverError("the floor has no start room");
    std::vector<StartExit> exits;
    for (const GridDoor& door : grid.Doors()) {
        if (door.room == rooms->first->id) exits.push_back(Showing(dungeon, grid, door));
    }
    return exits;
}

std::vector<WayOn> WaysOn(Driver& driver) {
    const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
    const GridModel& grid = ActiveGrid();
    const auto rooms = grid.FurthestRooms();
    if (!rooms) throw DriverError("the floor has no start room");
    const auto roomBeyond = [&](const GridDoor& door) {
        const auto far = std::ranges::find_if(grid.Doors(), [&](const GridDoor& other) {
            return other.corridor == door.corridor && other.room != door.room;
        });
        return far == grid.Doors().end() ? 0 : far->room;
    };
    // Set down in room after room, the hero would wake each one's monsters and fall to them, and the death panel
    // would then cover every later way on. Off the layer that rooms feel, he wakes none, and the floor stays as it was.
    struct Unfelt {
        Entity& hero = Hero::Instance()->GetEntity();
        const int layer = hero.Layer();
        Unfelt() { hero.SetLayer("GSW"); }
        ~Unfelt() { hero.SetLayer(layer); }
        Unfelt(const Unfelt&) = delete;
        Unfelt& operator=(const Unfelt&) = delete;
    } const unfelt;
    std::vector<WayOn> ways;
    std::vector<int> walked{rooms->first->id};
    const GridDoor* cameIn = nullptr;
    for (int room = rooms->first->id; room != rooms->second->id;) {
        const auto on = std::ranges::find_if(grid.Doors(), [&](const GridDoor& door) {
            const int beyond = roomBeyond(door);
            // A dead end off the chain, such as a treasure room, is not the way on.
            const GridCell* next = grid.Cell(beyond);
            const bool onward = beyond == rooms->second->id || (next && next->adjacent.size() > 1);
            return door.room == room && onward && std::ranges::find(walked, beyond) == walked.end();
        });
        if (on == grid.Doors().end()) break;
        const Bounds floor = grid.FloorOf(*grid.Cell(room));
        const Vec3 middle = dungeon.Position() + floor.Center() * dungeon.config.worldScale;
        // A player looks for the way on first from the door he came in by, a step inside it, then from the middle.
        if (cameIn) {
            const Vec3 cell = grid.CellSize();
            const Vec3 inside =
                Vec3(cameIn->tiles.location) + Vec3(cameIn->tiles.size) * Vec3(0.5f, 0, 0.5f) - Vec3(cameIn->outward);
            const Vec3 step = dungeon.Position() + inside * cell * dungeon.config.worldScale;
            MoveHeroTo(driver, Navigation::Sample(step, 8).value_or(step));
            driver.Wait(0.5f);
            ways.push_back({room, middle, Showing(dungeon, grid, *on), "the door in"});
        }
        MoveHeroTo(driver, Navigation::Sample(middle, 8).value_or(middle));
        driver.Wait(0.5f);
        ways.push_back({room, middle, Showing(dungeon, grid, *on), "the middle"});
        const auto in = std::ranges::find_if(
            grid.Doors(), [&](const GridDoor& door) { return door.corridor == on->corridor && door.room != room; });
        cameIn = in == grid.Doors().end() ? nullptr : &*in;
        room = roomBeyond(*on);
        walked.push_back(room);
    }
    return ways;
}

WayTally TallyTheWay(float within, bool list) {
    const Gamemanager& manager = *Gamemanager::Instance();
    const NavPath way =
        Navigation::FindPath(manager.heroAndDKSpawner->startPosition, manager.heroAndDKSpawner->endPosition);
    WayTally tally;
    tally.needed = manager.stepBar->nNumStepCount;
    if (way.status != PathStatus::Complete) return tally;
    for (size_t i = 1; i < way.corners.size(); ++i) tally.walk += Distance(way.corners[i - 1], way.corners[i]);
    if (list) {
        const Vec3 start = manager.heroAndDKSpawner->startPosition;
        fmt::print(stderr, "  start at {:.0f},{:.0f}\n", start.x, start.z);
    }
    // A group wakes together, so it is met as a whole; a champion's juniors are listed with it.
    for (const auto& waypoint : FindComponents<Waypoint>(true)) {
        const int group = static_cast<int>(std::ranges::count_if(waypoint->EnemyList, &Ref<Entity>::operator bool));
        const float off = DistanceToWay(waypoint->Position(), way);
        tally.foes += group;
        if (off < within) tally.onWay += group;
        if (list && group > 0) {
            const Vec3 at = waypoint->Position();
            fmt::print(stderr, "  {} at {:.0f},{:.0f}: {} foes, {:.1f} m off the way\n",
                       waypoint->type == CellKind::Room ? "room" : "corridor", at.x, at.z, group, off);
        }
    }
    return tally;
}

}  // namespace ember
