/*
 * Plays the game by itself to measure what it costs in time and memory, and prints the figures as
 * one line of JSON. Simulation and drawing are timed apart: MeasureFight steps the world with a
 * Fighter at the controls, takes the frame times that the shared FrameMeter collects inside the
 * step, and then draws chosen frames under its own clock. RunBench sets the order: a fight on a
 * floor, two fights in a wave run, a series of floor builds and last the saves. Each stage works
 * on the record and the level that the one before it left, so moving one changes what the others
 * measure.
 */
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <tuple>

#include "dev/driver.h"
#include "dev/memory_use.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/fighter.h"
#include "dev/pilot/hands.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "dev/wall_clock.h"
#include "enemies/enemy_base.h"
#include "enemies/wave_manager.h"
#include "game/game_mode.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/render/display.h"
#include "platform/render/resolution_scale.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"

namespace ember {
namespace {

using Clock = WallClock;
using Samples = std::vector<double>;

constexpr int kBenchLevel = 12;
constexpr int kWaveParty = 5;
// Counted in simulation samples, which are kept only while the fighter is in danger, so a fight
// takes more turns than this when the hero must first reach the enemies.
constexpr size_t kFightFrames = 900;
constexpr size_t kFloorsBuilt = 20;
// The drawn frame of a fight that `--shots` keeps.
constexpr size_t kShotDraw = 10;
// Frames drawn at the start of each fight and not timed, in which the world's resolution settles.
constexpr int kSettlingDraws = 24;

double Timed(const std::function<void()>& work) {
    const auto start = Clock::now();
    work();
    return MillisecondsSince(start);
}

// An empty list gives 0/0, which is not a number, so callers must pass at least one sample.
double Mean(const Samples& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

// Takes its own copy, so that sorting leaves the caller's samples in the order they were taken.
// The index rounds down: of 900 samples the 99th percentile is number 891, counted from 0, and of
// 30 samples the median is number 15, the upper of the middle two. An empty list or a percent of
// 100 points past the end, and at() throws.
double Percentile(Samples samples, size_t percent) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * percent / 100);
}

// Times the game's frames from within, so that the pilot's thinking between them does not count.
struct FrameMeter {
    // Both callbacks hold this object's address, so the meter must neither move nor die while the
    // world runs its phases. Each pass from Input to FrameEnd adds one sample; whoever reads the
    // list clears it first.
    FrameMeter() {
        World::Attach(Phase::Input, [this] { start = Clock::now(); });
        World::Attach(Phase::FrameEnd, [this] { frames.push_back(MillisecondsSince(start)); });
    }
    Clock::time_point start;
    Samples frames;
};

// Processor time in milliseconds of this thread and of all the others, which during a draw are the driver's.
struct ThreadTimes {
    double own = 0;
    double others = 0;

    // Linux keeps a folder for each thread of the process, named by its thread id, and the first
    // number in its schedstat is the time it has spent on a processor, in nanoseconds.
    static ThreadTimes Now() {
        ThreadTimes times;
        const std::string self = std::to_string(gettid());
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            // Stays 0 if the file cannot be opened, as when the thread ends after it was listed.
            double nanoseconds = 0;
            std::ifstream(task.path() / "schedstat") >> nanoseconds;
            (task.path().filename() == self ? times.own : times.others) += nanoseconds / 1e6;
        }
        return times;
    }
    ThreadTimes operator-(const ThreadTimes& earlier) const { return {own - earlier.own, others - earlier.others}; }
};

// RunBench fills this by position, so the order of the fields must match its list. It gives all
// five, so the defaults here do not reach the bench: scaling is true here, yet off unless
// --scaling asks for it.
struct DrawingOptions {
    int framesPerDraw = 30;
    std::string shots;  // a folder, or empty
    bool detail = false;
    bool scaling = true;
    int bestOf = 1;
};

// The simulation list has an entry for each frame in danger. The other lists grow together, by one
// entry for each draw that is kept, so the same index in them means the same draw.
struct FightCost {
    Samples simulation;
    Samples drawing;
    // Parts of `drawing`: the calls, which hold the driver's work on vertices, and the wait for the pixels.
    Samples submitting;
    Samples finishing;
    Samples ownProcessor;
    Samples driverProcessor;
    // The two together: what a frame costs the machine, however many threads share it.
    Samples processor;
    std::vector<DrawStats> stats;
    // Enemies that died in the timed frames. Each leaves a corpse thrown through the physics and loot spraying out,
    // so a hero who kills faster makes the same fight cost more to simulate.
    int kills = 0;
};

// Takes a pointer to any numeric member of DrawStats, so counts and shares go through the same
// code. It throws on an empty list, as Percentile does.
double MedianOf(const std::vector<DrawStats>& stats, auto field) {
    Samples values;
    for (const DrawStats& frame : stats) values.push_back(static_cast<double>(frame.*field));
    return Percentile(values, 50);
}

// To standard error, so that the JSON line stays as it is.
void PrintDetail(const char* name, const FightCost& cost) {
    // Each median is taken by itself, so the parts need not add up to the whole: with submits of
    // 1, 2, 9 and finishes of 9, 1, 2 the draws are 10, 3, 11, and the medians read 2, 2 and 10.
    const auto& stats = cost.stats;
    fmt::print(stderr,
               R"({{"fight":"{}","kills":{},"draw":{:.2f},"submit":{:.2f},"finish":{:.2f},"mainCpu":{:.2f},)"
               R"("driverCpu":{:.2f},"worldScale":{:.2f},"drawCalls":{},"triangles":{},)"
               R"("characterTriangles":{},"effectTriangles":{},"litMeshes":{},"lights":{},"uploadedKb":{:.0f},)"
               R"("textureChanges":{}}})"
               "\n",
               name, cost.kills, Percentile(cost.drawing, 50), Percentile(cost.submitting, 50),
               Percentile(cost.finishing, 50), Percentile(cost.ownProcessor, 50), Percentile(cost.driverProcessor, 50),
               MedianOf(stats, &DrawStats::worldScale), MedianOf(stats, &DrawStats::drawCalls),
               MedianOf(stats, &DrawStats::triangles), MedianOf(stats, &DrawStats::characterTriangles),
               MedianOf(stats, &DrawStats::effectTriangles), MedianOf(stats, &DrawStats::litMeshes),
               MedianOf(stats, &DrawStats::lights), MedianOf(stats, &DrawStats::uploadedBytes) / 1024,
               MedianOf(stats, &DrawStats::textureChanges));
}

std::vector<Ref<EnemyBase>> LivingEnemies() {
    std::vector<Ref<EnemyBase>> living;
    if (const auto parent = FindEntity("Enemies"))
        for (const Ref<EnemyBase>& enemy : parent->GetAllInChildren<EnemyBase>())
            if (!enemy->IsDead()) living.push_back(enemy);
    return living;
}

// Of those that lived before a step, the ones that are dead or gone after it.
int Fallen(const std::vector<Ref<EnemyBase>>& living) {
    // A reference whose enemy is gone tests false, and that is checked before IsDead is called on
    // it.
    return static_cast<int>(std::ranges::count_if(living, [](const auto& enemy) { return !enemy || enemy->IsDead(); }));
}

// The hero is kept whole and in mana, so that the fight lasts and the skills keep firing.
FightCost MeasureFight(Driver& driver, const DrawingOptions& drawing, const char* name,
                       const std::function<void()>& upkeep) {
    Hands hands(driver);
    Fighter fighter(hands);
    Display& display = driver.GetDisplay();
    // This is the meter's own list, not a copy: it is emptied on each turn, so what it holds after
    // the step belongs to that turn.
    Samples& frames = Global<FrameMeter>().frames;
    FightCost cost;
    int settling = drawing.scaling ? kSettlingDraws : 0;
    for (int turn = 0; cost.simulation.size() < kFightFrames; ++turn) {
        Hero::Instance()->RefillVitals();
        upkeep();
        frames.clear();
        if (!HeroCanAct()) DismissWindow(hands);
        fighter.Act();
        // Taken after the fighter has acted and just before the step, for Fallen to compare with.
        // Without --detail the list stays empty and the kills stay 0.
        const std::vector<Ref<EnemyBase>> living = drawing.detail ? LivingEnemies() : std::vector<Ref<EnemyBase>>();
        driver.Step();
        // Turns without danger, such as the walk to the enemies, add no samples. The limit counts
        // all turns of this fight, but is checked only on a quiet one.
        if (!fighter.IsInDanger()) {
            if (turn > 60 * Gamemanager::kLevelSeconds) throw DriverError("the bench found no fight");
            continue;
        }
        cost.simulation.insert(cost.simulation.end(), frames.begin(), frames.end());
        cost.kills += Fallen(living);
        // While settling, every turn in danger is drawn. After that the first one is drawn at
        // once, so that the medians have a sample, and then those whose number divides evenly: at
        // 30 frames per draw, a fight that starts on turn 47 draws turns 47, 60, 90 and so on.
        if (settling == 0 && turn % drawing.framesPerDraw != 0 && !cost.drawing.empty()) continue;
        double submit = 0, finish = 0;
        ThreadTimes spent;
        // The same frame again and again: on a busy machine the quickest of them says most about the work.
        for (int again = 0; again < drawing.bestOf; ++again) {
            const ThreadTimes before = ThreadTimes::Now();
            const double submitted = Timed([&] { display.Draw(); });
            const double finished = Timed([&] { display.Finish(); });
            // The first pass is always kept, a later one only if its sum is smaller. Passes of
            // 8+4, 7+6 and 5+5 keep 12, skip 13 and end with 10. Submit, finish and processor
            // times thus come from one and the same pass.
            if (again > 0 && submitted + finished >= submit + finish) continue;
            std::tie(submit, finish, spent) = std::tuple(submitted, finished, ThreadTimes::Now() - before);
        }
        if (settling > 0) {
            --settling;
            continue;
        }
        cost.ownProcessor.push_back(spent.own);
        cost.driverProcessor.push_back(spent.others);
        cost.processor.push_back(spent.own + spent.others);
        cost.drawing.push_back(submit + finish);
        cost.submitting.push_back(submit);
        cost.finishing.push_back(finish);
        cost.stats.push_back(display.LastFrame());
        // Checked after the push, so it holds just once a fight, and not at all in a fight with
        // fewer kept draws than that.
        if (!drawing.shots.empty() && cost.drawing.size() == kShotDraw)
            display.SaveScreenshot(std::filesystem::path(drawing.shots) / fmt::format("{}.png", name));
    }
    hands.LetGo();
    if (drawing.detail) PrintDetail(name, cost);
    return cost;
}

// Runs before every step and only adds enemies, never removes them. It needs the level's Enemies
// entity and at least one melee template.
void KeepEnemies(int wanted) {
    const auto parent = FindEntity("Enemies");
    const std::vector<Template>& kinds = WaveManager::Instance()->enemy_melee_prefabs;
    const auto alive = std::ranges::count_if(parent->GetAllInChildren<EnemyBase>(),
                                             [](const auto& enemy) { return !enemy->IsDead(); });
    // The count goes up even where no walkable spot is found; the next turn counts afresh and
    // tries again. It also picks the kind: with 97 alive, 100 wanted and four kinds, the new ones
    // are kinds 1, 2 and 3.
    for (auto count = alive; count < wanted; ++count) {
        const Vec3 near = Hero::Instance()->Position() + Euler(0, Random::Range(0.0f, 360.0f), 0) * kForward * 11.0f;
        if (const auto spot = Navigation::Sample(near, 12))
            Instantiate(kinds[count % kinds.size()], *spot, kNoRotation, parent);
    }
}

// Writes the party straight into the record before the wave mode is built. The ids continue from
// the record's last one: after 40, the five mercenaries get 41 to 45.
void EnterWaveRun(Driver& driver) {
    const ItemDataBase& table = ItemManager::Instance().ItemDB;
    for (int i = 0; i < kWaveParty; ++i) {
        const ItemPtr merc =
            ItemManager::GenerateItem(table.GetItemByID(item_id::kFirstMercenary + i), 1, eRarity_Normal, false);
        merc->nUniqueID = ++Record().nLastUniqueID;
        merc->JoinWaveParty();
        Record().MyMercenaryList.push_back(merc);
    }
    Gamemanager::Instance()->BuildWaveMode();
    EnterLevel(driver);
}

// From the teardown to the continue button, less the frames that only wait for the fade.
double MeasureBuild(Driver& driver, int level) {
    // The call to Build counts in full; a step counts only if the fade image is inactive or fully
    // transparent after it. A build of 300 ms, a step of 16 under the fade and steps of 40 and 25
    // without it make 365.
    const auto manager = Gamemanager::Instance();
    Record().nCurrentFloor = 2 * level;
    manager->curDungeonName.clear();
    manager->curDungeonSeed = 0;
    double work = Timed([&] { manager->Build(); });
    while (!manager->LoadingContinueBtn->IsActive()) {
        const double frame = Timed([&] { driver.Step(); });
        if (manager->FadeImage->color.a == 0 || !manager->FadeImage->GetEntity().IsActive()) work += frame;
    }
    EnterLevel(driver);
    return work;
}

// Fills the bag's free slots with copies of the worn weapon first, so that the save is timed with
// a full bag. The copies are marked as not worn, since their model is.
double MeasureSave() {
    const auto inventory = Inventory::Instance();
    while (inventory->GetRemainingNumNoramlSlot() > 0) {
        const ItemPtr copy = Hero::Instance()->WornWeapon()->Clone();
        copy->bEquip = false;
        inventory->AddItem(copy, true);
    }
    // The parentheses matter: they make twenty samples to be overwritten, while braces would make
    // a single sample of value 20.
    Samples saves(20);
    std::ranges::generate(saves, [] { return Timed([] { MyInfo::Instance().Save_currentCharInfo(); }); });
    return Mean(saves);
}

int RunBench(const Arguments& arguments) {
    const auto start = Clock::now();
    Driver driver(arguments.options);
    driver.Step();
    Display& display = driver.GetDisplay();
    display.SetSmoothEdges(SmoothEdges::Never);
    // Drawn and finished before the startup time is read, so that figure reaches to the first
    // complete picture.
    display.Draw();
    display.Finish();
    const double startup = MillisecondsSince(start);

    SavePreparedRecord(kBenchLevel);
    EnterLevel(driver);
    Record().bNoAds = true;
    const DrawingOptions drawing{arguments.Int("--draw-every"), arguments.Text("--shots"),
                                 arguments.Int("--detail") == 1, arguments.Int("--scaling") == 1,
                                 arguments.Int("--best-of")};
    display.SetResolutionScaling(drawing.scaling);
    const float worldScale = arguments.Float("--world-scale");
    // The option's default of 0 passes, and the slack of 0.01 lets a rounded lowest share through.
    if (worldScale != 0 && (worldScale < ResolutionScale::kLowest - 0.01f || worldScale > 1))
        throw DriverError("--world-scale takes a share from 0.67 to 1");
    display.FixWorldScale(worldScale);
    // MeasureFight divides by this number to choose its draws, so 0 must not get there.
    if (drawing.framesPerDraw < 1) throw DriverError("--draw-every takes a whole number above 0");
    // With no pass at all, every draw would be recorded as taking 0 ms.
    if (drawing.bestOf < 1) throw DriverError("--best-of takes a whole number above 0");
    if (!drawing.shots.empty()) std::filesystem::create_directories(drawing.shots);
    const FightCost floor = MeasureFight(driver, drawing, "floor", [] {});

    EnterWaveRun(driver);
    const FightCost wave = MeasureFight(driver, drawing, "wave", [] { KeepEnemies(100); });
    // Goes on in the same level, so enemies left alive by the wave before count towards the 200.
    const FightCost doubleWave = MeasureFight(driver, drawing, "doubleWave", [] { KeepEnemies(200); });

    Gamemanager::Instance()->BuildCurrentLevel();
    EnterLevel(driver);
    Samples builds;
    // Arena levels are skipped without counting, so the level number can run past the number of
    // builds.
    for (int level = 1; builds.size() < kFloorsBuilt; ++level)
        if (!IsArenaLevel(level)) builds.push_back(MeasureBuild(driver, level));

    // The entries are evaluated from top to bottom, so MeasureSave fills the bag only after all
    // fights and builds are done.
    const std::pair<const char*, double> figures[] = {
        {"floorSim", Mean(floor.simulation)},
        {"waveSim", Mean(wave.simulation)},
        {"waveSimP99", Percentile(wave.simulation, 99)},
        {"doubleWaveSim", Mean(doubleWave.simulation)},
        {"floorDraw", Percentile(floor.drawing, 50)},
        {"waveDraw", Percentile(wave.drawing, 50)},
        {"floorDrawCpu", Percentile(floor.processor, 50)},
        {"waveDrawCpu", Percentile(wave.processor, 50)},
        // The world's share of the resolution in those frames: below 1 only with --scaling or --world-scale.
        {"floorWorldScale", MedianOf(floor.stats, &DrawStats::worldScale)},
        {"waveWorldScale", MedianOf(wave.stats, &DrawStats::worldScale)},
        {"floorBuild", Mean(builds)},
        {"save", MeasureSave()},
        {"startup", startup},
    };
    // Every figure leaves a comma behind it, and the peak memory, read after all the work, closes
    // the object.
    std::string line = "{";
    for (const auto& [key, milliseconds] : figures) line += fmt::format("\"{}\":{:.2f},", key, milliseconds);
    fmt::print("{}\"peakRssMb\":{}}}\n", line, PeakMegabytes());
    return 0;
}

const Listed<Verb> kBench{{"bench",
                           "Time the simulation, the drawing, a floor's build and a save",
                           {{"--draw-every", "Draws one frame in this many of a fight", 30},
                            {"--shots", "Saves a picture of each fight in this folder"},
                            {"--detail", "1: prints each fight's drawing counts to standard error", 0},
                            {"--scaling", "1: draws the world smaller when it falls behind, as the game does", 0},
                            {"--world-scale", "Fixes the world's share of the resolution, 0.67 to 1", 0.0},
                            {"--best-of", "Draws each timed frame this many times and keeps the quickest", 1}},
                           RunBench}};

}  // namespace
}  // namespace ember
