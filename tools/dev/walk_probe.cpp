// Walks the hero by the keys through the doorways of real floors, slanted along their rooms' walls and out of their
// corners and the nooks beside props, and counts the walks that stop or fail to get through: where a player at the keys
// would feel the hero catch.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <optional>

#include "dev/driver.h"
#include "dev/level_tour.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/hands.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "game/dungeon_timer.h"
#include "game/game_mode.h"
#include "game/gamemanager.h"
#include "hero/hero.h"
#include "platform/dungeon/dungeon.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/entity.h"
#include "platform/scene/layers.h"
#include "platform/scene/scenes.h"

namespace ember {
namespace {

constexpr float kBodyRadius = 0.45f;
// A walk that moves less than this in a second has stopped.
constexpr float kStillMetres = 0.15f;
constexpr float kDoorSeconds = 4;
constexpr float kWallSeconds = 2.5f;
// How far into the corridor a walk through a doorway must get.
constexpr float kThrough = 2.5f;
// A room's corner often holds a barrel or a shelf: a slide along a wall that ends this near it has done its work.
constexpr float kCornerRoom = 2.5f;
// Walks along a wall start this far apart, and each has done its work once it has slid this far.
constexpr float kWallStarts = 1.5f;
constexpr float kWallSlide = 3;
// A walk into a corner or a nook wedges the hero there when it stands still within this time; each way out is then held
// this long, and has stopped when it stands still for a second without having got this far.
constexpr float kWedgeSeconds = 2;
constexpr float kLeaveSeconds = 1.5f;
constexpr float kAway = 0.5f;
// The keys lean towards an open way when the body could go a little way within this angle of where they point.
constexpr float kOpenWithin = 60;
constexpr float kOpenMetres[] = {0.6f, 1.0f, 1.5f, 2.0f};
constexpr float kLineRadius = 0.25f;
// A prop is a solid no wider than this that stands this near a room's side; nooks are the places beside it that
// another solid crowds.
constexpr float kPropWidest = 1.8f;
constexpr float kPropFromSide = 2.0f;
constexpr float kCrowded = 0.35f;

struct KeyWay {
    Key first, second;
    Vec2 stick;
};
constexpr std::array<KeyWay, 8> kKeyWays{{{Key::Up, Key::None, {0, 1}},
                                          {Key::Up, Key::Right, {1, 1}},
                                          {Key::Right, Key::None, {1, 0}},
                                          {Key::Down, Key::Right, {1, -1}},
                                          {Key::Down, Key::None, {0, -1}},
                                          {Key::Down, Key::Left, {-1, -1}},
                                          {Key::Left, Key::None, {-1, 0}},
                                          {Key::Up, Key::Left, {-1, 1}}}};

// Where those keys send the hero, as the movement state turns them.
Vec3 WorldWay(const KeyWay& keys) {
    return Normalized(Flat(Camera::Main()->GetEntity().Rotation() * Vec3(keys.stick, 0)));
}

// A walk into a chest or an altar opens its window, which ends the walk uncounted.
enum class Outcome { Through, Stopped, TooSlow, Interrupted };

struct Tally {
    int walks = 0, stopped = 0, tooSlow = 0;
    int trapped = 0;  // stopped where no key way moves the hero
    void Add(Outcome outcome) {
        if (outcome == Outcome::Interrupted) return;
        ++walks;
        stopped += outcome == Outcome::Stopped;
        tooSlow += outcome == Outcome::TooSlow;
    }
    Tally& operator+=(const Tally& other) {
        walks += other.walks, stopped += other.stopped, tooSlow += other.tooSlow, trapped += other.trapped;
        return *this;
    }
};

struct Probe {
    Driver& driver;
    const GridModel& grid;
    Vec3 origin, scale;
    int level;
    bool verbose;
    std::string shots;
    std::optional<Vec2> only;  // the walks from that place alone
    int shotCount = 0;

    Vec3 ToWorld(Vec3 gridScaled) const { return origin + gridScaled * scale; }

    // Whether the body could stand there: on the floor of that cell, clear of every solid.
    bool CanStand(Vec3 world, int cell) const {
        const Vec3 inGrid = (world - origin) / scale;
        const GridTile tile = grid.TileUnder(inGrid);
        if (!tile.IsFloor() || tile.cell != cell) return false;
        return Physics::OverlapSphere(world + kUp * 1.15f, kBodyRadius + 0.05f, MaskOf({"Wall", "Stair", "Ground"}))
            .empty();
    }

    // Holds the keys from `from` until `done` holds, the hero stands still for a second, or the time runs out.
    template <class Done>
    Outcome Walk(Vec3 from, const KeyWay& keys, float seconds, Done done) {
        Hero& hero = *Hero::Instance();
        if (only && glm::distance(Vec2(from.x, from.z), *only) > 0.01f) return Outcome::Interrupted;
        // A chest or an altar that a walk ran into opens its window.
        for (Hands hands(driver); !HeroCanAct() && DismissWindow(hands);) driver.Wait(0.5f);
        if (!HeroCanAct()) throw DriverError("a window that cannot be closed covers play");
        MoveHeroTo(driver, from);
        hero.rg->SetVelocity(kZero);
        driver.SetKey(keys.first, true);
        if (keys.second != Key::None) driver.SetKey(keys.second, true);
        std::deque<Vec3> lastSecond;
        std::optional<Outcome> outcome;
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !outcome; ++frame) {
            driver.Step();
            const Vec3 at = hero.Position();
            if (done(at)) outcome = Outcome::Through;
            if (!HeroCanAct()) outcome = Outcome::Interrupted;
            lastSecond.push_back(at);
            if (lastSecond.size() > 60) {
                lastSecond.pop_front();
                if (Distance(lastSecond.front(), at) < kStillMetres) outcome = Outcome::Stopped;
            }
        }
        driver.SetKey(keys.first, false);
        if (keys.second != Key::None) driver.SetKey(keys.second, false);
        driver.Wait(0.1f);
        return outcome.value_or(Outcome::TooSlow);
    }

    void Report(const char* what, Vec3 from, Vec3 way, Outcome outcome) {
        if (outcome == Outcome::Through || outcome == Outcome::Interrupted) return;
        if (!shots.empty()) {
            Display& display = driver.GetDisplay();
            display.Draw();
            display.SaveScreenshot(fmt::format("{}/{}F-{}-{:03}.png", shots, level, what, ++shotCount));
        }
        if (!verbose) return;
        const Vec3 at = Hero::Instance()->Position();
        fmt::print(stderr, "#{} {} {} from ({:.2f}, {:.2f}) way ({:.2f}, {:.2f}) ended at ({:.2f}, {:.2f})\n",
                   shotCount, what, outcome == Outcome::Stopped ? "stopped" : "too slow", from.x, from.z, way.x, way.z,
                   at.x, at.z);
        // Then what it stands against: each solid within reach, named by the prop that holds it.
        for (const Ref<Collider>& solid : Physics::OverlapSphere(at + kUp * 1.15f, 1.3f, MaskOf({"Wall"}))) {
            const Entity& entity = solid->GetEntity();
            const Bounds bounds = solid->WorldBounds();
            const Vec3 facing = entity.Forward();
            fmt::print(
                stderr,
                "  against {} facing ({:.3f}, {:.3f}, {:.3f}) x {:.2f}..{:.2f} y {:.2f}..{:.2f} z {:.2f}..{:.2f}\n",
                entity.Parent() ? entity.Parent()->Name() : entity.Name(), facing.x, facing.y, facing.z, bounds.min.x,
                bounds.max.x, bounds.min.y, bounds.max.y, bounds.min.z, bounds.max.z);
        }
    }

    // The widest gap in the wall near that line, its middle and its width (0 when the body cannot pass): the tiles of a
    // doorway can be wider than the gap that its walls leave.
    struct Opening {
        Vec3 line;
        float width;
    };
    Opening OpeningNear(Vec3 line, Vec3 out, Vec3 across, float tilesWidth) const {
        constexpr float kScanStep = 0.1f;
        const auto open = [&](float offset) {
            for (const float depth : {-0.6f, -0.3f, 0.0f, 0.3f, 0.6f}) {
                const Vec3 point = line + across * offset + out * depth + kUp * 1.15f;
                if (!Physics::OverlapSphere(point, 0.05f, MaskOf({"Wall", "Stair"})).empty()) return false;
            }
            return true;
        };
        float bestFrom = 0, bestTo = 0, runFrom = 0;
        bool inRun = false;
        for (float offset = -tilesWidth; offset <= tilesWidth + 1e-3f; offset += kScanStep) {
            const bool free = open(offset);
            if (free && !inRun) runFrom = offset;
            if (!free && inRun && offset - runFrom > bestTo - bestFrom) bestFrom = runFrom, bestTo = offset;
            inRun = free;
        }
        if (inRun && tilesWidth - runFrom > bestTo - bestFrom) bestFrom = runFrom, bestTo = tilesWidth;
        if (bestTo - bestFrom < 2 * kBodyRadius + 0.1f) return {line, 0};
        return {line + across * ((bestFrom + bestTo) * 0.5f), bestTo - bestFrom};
    }

    // From the room's side at offsets across the opening and beyond it, by each key way that leads through it.
    Tally Doorways() {
        Tally tally;
        for (const GridDoor& door : grid.Doors()) {
            const Vec3 out = Vec3(door.outward);
            const Vec3 across = Vec3(std::abs(out.z), 0, std::abs(out.x));
            const Vec3 cell = grid.CellSize();
            const Vec3 tilesMiddle = (Vec3(door.tiles.location) + Vec3(door.tiles.size) * Vec3(0.5f, 0, 0.5f)) * cell;
            const float depth = glm::dot(Vec3(door.tiles.size) * cell, glm::abs(out));
            const Vec3 tileLine = ToWorld(tilesMiddle + out * depth * 0.5f);
            const auto [line, width] =
                OpeningNear(tileLine, out, across, glm::dot(Vec3(door.tiles.size) * cell * scale, across));
            if (width == 0) continue;
            if (verbose)
                fmt::print(stderr, "doorway at ({:.2f}, {:.2f}) outward ({}, {}) {:.1f} m wide\n", line.x, line.z,
                           door.outward.x, door.outward.z, width);
            for (const float back : {1.5f, 3.0f}) {
                for (const float share : {-0.9f, -0.7f, -0.5f, -0.3f, -0.1f, 0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
                    const float offset = share * width;
                    const Vec3 from = line - out * back + across * offset;
                    if (!CanStand(from, door.room)) continue;
                    for (const KeyWay& keys : kKeyWays) {
                        const Vec3 way = WorldWay(keys);
                        const float ahead = glm::dot(way, out), side = glm::dot(way, across);
                        if (ahead < 0.5f) continue;
                        // Where the way meets the wall that holds the doorway: in the opening, or on the wall beside
                        // it with the way leaning towards the opening, it should lead through.
                        const float landing = offset + side * back / ahead;
                        const bool inOpening = std::abs(landing) < width * 0.5f - 0.1f;
                        const bool leansIn = std::abs(side) > 0.1f && side * landing < 0;
                        if (!inOpening && !leansIn) continue;
                        const Outcome outcome = Walk(from, keys, kDoorSeconds,
                                                     [&](Vec3 at) { return glm::dot(at - line, out) > kThrough; });
                        Report("doorway", from, way, outcome);
                        tally.Add(outcome);
                    }
                }
            }
        }
        return tally;
    }

    // Calls `each` with every room, or also every corridor, its floor in the grid and the middle of that floor in the
    // world.
    template <class Each>
    void ForEachRoom(Each each, bool corridorsToo = false) const {
        for (const GridCell& room : grid.Cells()) {
            if (room.kind != CellKind::Room && !(corridorsToo && room.kind == CellKind::Corridor)) continue;
            const Bounds floor = grid.FloorOf(room);
            each(room, floor, ToWorld(Vec3(floor.min + floor.max) * 0.5f));
        }
    }

    // From a metre off each wall of each room and each stretch of corridor, every 1.5 m along it, slanted into it both
    // ways: the hero should slide 3 m along it, or to within a body's width of the corner, or leave by a doorway on the
    // way.
    Tally Walls() {
        Tally tally;
        ForEachRoom(
            [&](const GridCell& room, const Bounds& floor, Vec3 middle) {
                const Vec3 half = Flat(floor.max - floor.min) * scale * 0.5f;
                for (const GridVector& direction : kGridDirections) {
                    const Vec3 out = Vec3(direction);
                    const Vec3 along = Vec3(std::abs(out.z), 0, std::abs(out.x));
                    const float toWall = glm::dot(half, glm::abs(out)), toCorner = glm::dot(half, along);
                    const Vec3 wallMiddle = Vec3(middle.x, ToWorld(floor.min).y, middle.z) + out * (toWall - 1.0f);
                    for (float shift = kWallStarts - toCorner; shift <= toCorner - kWallStarts + 1e-3f;
                         shift += kWallStarts)
                        tally += AlongWall(room.id, wallMiddle + along * shift, out, along, toCorner - shift,
                                           toCorner + shift);
                }
            },
            true);
        return tally;
    }

    // The slanted walks from `start` along the wall that lies out there, `ahead` and `behind` metres from its ends.
    Tally AlongWall(int cell, Vec3 start, Vec3 out, Vec3 along, float ahead, float behind) {
        Tally tally;
        for (const KeyWay& keys : kKeyWays) {
            // Slanted into the wall, or nearly along it as the keys that lean two ways run.
            const Vec3 slant = WorldWay(keys);
            const float into = glm::dot(slant, out), sideSign = glm::dot(slant, along) > 0 ? 1.0f : -1.0f;
            if (into < 0.05f || std::abs(glm::dot(slant, along)) < 0.5f) continue;
            const Vec3 from = start + out * (into < 0.5f ? 0.4f : 0.0f);
            if (!CanStand(from, cell)) continue;
            const float toEnd = sideSign > 0 ? ahead : behind;
            const Outcome outcome = Walk(from, keys, kWallSeconds, [&](Vec3 at) {
                const float slid = glm::dot(at - from, along * sideSign);
                const GridTile tile = grid.TileUnder((at - origin) / scale);
                return slid > kWallSlide || slid > toEnd - kCornerRoom || tile.cell != cell;
            });
            Report("wall", from, slant, outcome);
            tally.Add(outcome);
        }
        return tally;
    }

    // Whether the body could stand there, on any floor tile; a little thinner than the body, which may press a solid.
    bool Clear(Vec3 world) const {
        if (!grid.TileUnder((world - origin) / scale).IsFloor()) return false;
        return Physics::OverlapSphere(world + kUp * 1.15f, kBodyRadius - 0.03f, MaskOf({"Wall", "Stair", "Ground"}))
            .empty();
    }

    // Whether the keys lean towards a way open to the body: within 60 degrees of them, a place a little way off where
    // the body could stand, with nothing across the line there.
    bool LeansOpen(Vec3 at, Vec3 way) const {
        for (float degrees = -kOpenWithin; degrees <= kOpenWithin + 1e-3f; degrees += 15) {
            const Vec3 turned = AngleAxis(degrees, kUp) * way;
            for (const float metres : kOpenMetres) {
                if (Clear(at + turned * metres) &&
                    !Physics::SphereCast(at + kUp * 1.15f, kLineRadius, turned, metres, MaskOf({"Wall", "Stair"})))
                    return true;
            }
        }
        return false;
    }

    // Runs the hero into the spot by each key way that leads towards `towards`, and from each place where it wedged,
    // holds every key way. Those that lean towards an open way should move the hero; where none of the eight moves it,
    // the hero is trapped.
    Tally OutOf(const char* what, Vec3 spot, Vec3 towards, int cell) {
        Tally tally;
        std::vector<Vec3> wedged;
        for (const KeyWay& keys : kKeyWays) {
            const Vec3 way = WorldWay(keys);
            if (glm::dot(way, towards) < 0.5f) continue;
            const Vec3 runUp = spot - way;
            const Outcome in =
                Walk(CanStand(runUp, cell) ? runUp : spot, keys, kWedgeSeconds, [](Vec3) { return false; });
            if (in != Outcome::Stopped) continue;
            const Vec3 end = Hero::Instance()->Position();
            if (std::none_of(wedged.begin(), wedged.end(), [&](Vec3 seen) { return Distance(seen, end) < 0.1f; }))
                wedged.push_back(end);
        }
        for (const Vec3& end : wedged) {
            std::vector<Vec3> stuck;
            bool anyMoves = false;
            for (const KeyWay& keys : kKeyWays) {
                const Vec3 way = WorldWay(keys);
                const bool leansOpen = LeansOpen(end, way);
                // Stopped: still for a second, never having got away from the place.
                float farthest = 0;
                const Outcome held = Walk(end, keys, kLeaveSeconds, [&](Vec3 at) {
                    farthest = std::max(farthest, Distance(at, end));
                    return false;
                });
                const Outcome outcome = held == Outcome::Interrupted                   ? held
                                        : held == Outcome::Stopped && farthest < kAway ? Outcome::Stopped
                                                                                       : Outcome::Through;
                if (outcome == Outcome::Interrupted) continue;
                anyMoves |= outcome == Outcome::Through;
                if (!leansOpen) continue;
                if (outcome == Outcome::Through)
                    tally.Add(outcome);
                else
                    stuck.push_back(way);
            }
            for (const Vec3& way : stuck) {
                tally.Add(Outcome::Stopped);
                tally.trapped += !anyMoves;
                MoveHeroTo(driver, end);
                Report(anyMoves ? what : "trapped", end, way, Outcome::Stopped);
            }
        }
        return tally;
    }

    // Out of the four corners of each room and each stretch of corridor, from where the hero ends when run into each.
    Tally Corners() {
        Tally tally;
        ForEachRoom(
            [&](const GridCell& room, const Bounds& floor, Vec3 middle) {
                for (const float x : {floor.min.x, floor.max.x}) {
                    for (const float z : {floor.min.z, floor.max.z}) {
                        const Vec3 corner = ToWorld(Vec3(x, floor.min.y, z));
                        const Vec3 inward = Normalized(Flat(middle - corner));
                        for (float in = 0.6f; in < 4; in += 0.1f) {
                            if (!CanStand(corner + inward * in, room.id)) continue;
                            tally += OutOf("corner", corner + inward * in, -inward, room.id);
                            break;
                        }
                    }
                }
            },
            true);
        return tally;
    }

    // Out of the nooks beside props that stand near the sides of a room or a corridor, where a wall or another prop
    // crowds the body.
    Tally Nooks() {
        Tally tally;
        std::vector<Vec3> tried;
        ForEachRoom(
            [&](const GridCell& room, const Bounds& floor, Vec3 middle) {
                const Vec3 low = ToWorld(floor.min), high = ToWorld(floor.max);
                const float reach = Length(Flat(high - low)) * 0.5f;
                for (const Ref<Collider>& prop : Physics::OverlapSphere(middle, reach, MaskOf({"Wall"}))) {
                    const Bounds bounds = prop->WorldBounds();
                    const Vec3 size = bounds.Size(), centre = bounds.Center();
                    if (std::max(size.x, size.z) > kPropWidest) continue;
                    const float fromSide =
                        std::min({centre.x - low.x, high.x - centre.x, centre.z - low.z, high.z - centre.z});
                    if (fromSide < 0 || fromSide > kPropFromSide) continue;
                    const float around = std::max(size.x, size.z) * 0.5f + kBodyRadius + 0.05f;
                    for (int step = 0; step < 8; ++step) {
                        const Vec3 spot = Vec3(centre.x, low.y, centre.z) + Turned8(step) * around;
                        if (!CanStand(spot, room.id)) continue;
                        if (std::any_of(tried.begin(), tried.end(),
                                        [&](Vec3 seen) { return Distance(seen, spot) < 0.6f; }))
                            continue;
                        const auto near =
                            Physics::OverlapSphere(spot + kUp * 1.15f, kBodyRadius + kCrowded, MaskOf({"Wall"}));
                        if (std::none_of(near.begin(), near.end(),
                                         [&](const Ref<Collider>& other) { return other != prop; }))
                            continue;
                        tried.push_back(spot);
                        tally += OutOf("nook", spot, Normalized(Flat(centre - spot)), room.id);
                    }
                }
            },
            true);
        return tally;
    }

    static Vec3 Turned8(int step) { return AngleAxis(45.0f * static_cast<float>(step), kUp) * Vec3(1, 0, 0); }
};

void PrintTally(const char* what, int level, const Tally& tally) {
    fmt::print("{{\"level\":{},\"walks\":\"{}\",\"count\":{},\"stopped\":{},\"tooSlow\":{},\"trapped\":{}}}\n", level,
               what, tally.walks, tally.stopped, tally.tooSlow, tally.trapped);
}

// "X,Z", as the verbose lines print where a walk started; none when empty.
std::optional<Vec2> PlaceOf(const std::string& text) {
    if (text.empty()) return std::nullopt;
    Vec2 place;
    if (std::sscanf(text.c_str(), "%f,%f", &place.x, &place.y) != 2) throw DriverError("--at wants X,Z");
    return place;
}

int RunWalkProbe(const Arguments& arguments) {
    Driver driver(arguments.options);
    const bool verbose = arguments.Text("--verbose") == "yes";
    const std::string walks = arguments.Text("--walks");
    const auto wanted = [&](const char* kind) { return walks == "all" || walks.find(kind) != std::string::npos; };
    Tally doors, walls, corners, nooks;
    for (int level = arguments.Int("--from"); level <= arguments.Int("--to"); ++level) {
        if (IsArenaLevel(level)) continue;  // an arena, which has no doorways
        driver.Restart();
        SavePreparedRecord(level);
        EnterLevel(driver);
        Gamemanager::Instance()->dungeonTimer->StopTimer();
        for (const Ref<Entity>& enemy : FindEntity("Enemies")->Children()) enemy->DestroyNow();
        driver.Wait(3);  // for the level's banner
        const Dungeon& dungeon = *Gamemanager::Instance()->dungeon;
        const GridModel* grid = AsGrid(dungeon.ActiveModel());
        if (!grid) continue;
        Probe probe{driver, *grid,   dungeon.Position(),        dungeon.config.worldScale,
                    level,  verbose, arguments.Text("--shots"), PlaceOf(arguments.Text("--at"))};
        const auto walkAll = [&](const char* kind, Tally& sum, Tally (Probe::*walk)()) {
            if (!wanted(kind)) return;
            const Tally tally = (probe.*walk)();
            PrintTally(kind, level, tally);
            sum += tally;
        };
        walkAll("doorways", doors, &Probe::Doorways);
        walkAll("walls", walls, &Probe::Walls);
        walkAll("corners", corners, &Probe::Corners);
        walkAll("nooks", nooks, &Probe::Nooks);
    }
    for (const auto& [kind, sum] :
         {std::pair{"doorways", doors}, {"walls", walls}, {"corners", corners}, {"nooks", nooks}})
        if (wanted(kind)) PrintTally(kind, 0, sum);
    return 0;
}

const Listed<Verb> kVerb{
    {"walk-probe",
     "Walks the hero by the keys through every doorway, along every wall and out of every corner and nook beside a "
     "prop of real floors, and counts the walks that stop short (level 0 is the sum)",
     {{"--from", "The first level", 1},
      {"--to", "The last level", 6},
      {"--walks", "Which walks: all, or some of doorways, walls, corners, nooks", "all"},
      {"--shots", "A folder for a picture of each walk that stopped short"},
      {"--verbose", "yes prints each walk that stopped short, and the solids it stands against", "no"},
      {"--at", "X,Z: only the walks that start there, as the verbose lines print it"}},
     RunWalkProbe}};

}  // namespace
}  // namespace ember
