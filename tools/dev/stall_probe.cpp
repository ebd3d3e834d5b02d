// Plays as a window would, drawing every frame from the moment the loading screen goes, and reports the frames of play
// that stall: those whose simulation and drawing together take far more processor time than the scene's usual frame,
// with what the driver was handed for the first time in them. Processor time of this thread, because a first use is
// work done here and a busy machine stretches the clock's time of every frame. A busy machine also stretches the
// processor time of a frame now and then, so play runs more than once, each time in a process of its own that meets
// every cache cold: a frame stalls if it stalls with a first use in it, or in every run.
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>
#include <sstream>

#include "dev/crowded_fight.h"
#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/hands.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "dev/wall_clock.h"
#include "game/gamemanager.h"
#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/render/display.h"
#include "platform/render/first_use.h"
#include "platform/scene/entity.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

using Clock = WallClock;

// The windows that play opens most, by their menu buttons.
constexpr const char* kMenuTabs[] = {"Menu/Inven", "OpenPorter", "Menu/Merc",
                                     "Menu/Skill", "Menu/Shop",  "Menu/Setting"};

double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Frame {
    std::string scene;
    double simulation = 0;
    double drawing = 0;
    double processor = 0;
    std::vector<FirstUse> firstUses;
};

// The game shows it by itself too, as when the hero falls and the defeat window's Enter plays the level again.
bool LoadingScreenShows() {
    const auto manager = Gamemanager::Instance();
    return manager && manager->LoadingRoot && manager->LoadingRoot->IsActive();
}

// Draws at the end of every frame, as the game's loop does after each step, and keeps the frames of play.
class Watch {
public:
    Watch() {
        World::Attach(Phase::Input, [this] { start = Clock::now(), processorStart = ProcessorMilliseconds(); });
        World::Attach(Phase::FrameEnd, [this] { EndFrame(); });
    }

    Display* display = nullptr;
    // Frames of play from now on belong to this scene; empty while the probe waits for a level it asked for.
    std::string scene;
    std::vector<Frame> frames;

private:
    void EndFrame() {
        if (!display) return;
        Frame frame{scene, MillisecondsSince(start)};
        const auto drawn = Clock::now();
        display->Draw();
        display->Finish();
        frame.drawing = MillisecondsSince(drawn);
        frame.processor = ProcessorMilliseconds() - processorStart;
        frame.firstUses = TakeFirstUses();
        if (!scene.empty() && !LoadingScreenShows()) frames.push_back(std::move(frame));
    }

    Clock::time_point start;
    double processorStart = 0;
};

// Frames count from the moment the loading screen goes, so that the level's opening, where its music starts, is
// watched too.
void EnterAfterLoading(Driver& driver, std::string& scene, const char* name) {
    Hands hands(driver);
    for (const bool shown : {true, false}) {
        for (int taps = 0; LoadingScreenShows() != shown; ++taps) {
            if (taps > 600) throw DriverError(shown ? "no loading screen came" : "the loading screen stayed");
            hands.Tap(Hands::ControlFor(Key::Confirm));
            driver.Wait(0.1f);
        }
    }
    scene = name;
    EnterLevel(driver);
}

void OpenMenus(Driver& driver, std::string& scene) {
    Hands hands(driver);
    for (const char* tab : kMenuTabs) {
        scene = fmt::format("window {}", tab);
        driver.PressKey(Key::Menu);
        driver.Wait(0.5f);
        if (driver.CanTap(tab)) driver.Tap(tab);
        driver.Wait(1);
        while (!HeroCanAct() && DismissWindow(hands)) driver.Wait(0.3f);
    }
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

// A frame that stalled or held a first use, as one run saw it.
struct Listing {
    std::string scene;
    int index = 0;  // among the scene's frames
    bool stalled = false;
    double processor = 0, usual = 0, simulation = 0, drawing = 0;
    std::string uses;  // what was new, as JSON
};

struct Run {
    int frames = 0, firstUses = 0;
    std::vector<Listing> listed;
};

std::string DescribeUses(const std::vector<FirstUse>& firstUses) {
    // Alike ones together, since a new window may draw a hundred glyphs.
    std::vector<std::tuple<std::string, int, double>> alike;
    for (const FirstUse& use : firstUses) {
        auto found = std::ranges::find(alike, use.what, [](const auto& entry) { return std::get<0>(entry); });
        if (found == alike.end()) found = alike.insert(alike.end(), {use.what, 0, 0.0});
        ++std::get<1>(*found);
        std::get<2>(*found) += use.milliseconds;
    }
    std::string uses;
    for (const auto& [what, count, milliseconds] : alike)
        uses += fmt::format(R"({}{{"what":"{}","count":{},"ms":{:.1f}}})", uses.empty() ? "" : ",", what, count,
                            milliseconds);
    return uses;
}

Run Play(const Arguments& arguments) {
    Driver driver(arguments.options);
    LogFirstUses(true);
    // Heard by no one, but every sound is read as for the speakers.
    const AudioOutput sound(AudioOutput::Kind::Loopback);
    Watch& watch = Global<Watch>();
    watch.display = &driver.GetDisplay();
    watch.display->SetSmoothEdges(SmoothEdges::WithHardware);
    const float seconds = arguments.Float("--seconds");
    const double limit = arguments.Float("--limit");

    SavePreparedRecord(arguments.Int("--level"));
    EnterAfterLoading(driver, watch.scene, "floor");
    GatherEveryAlly();
    FightUnhurt(driver, seconds);
    OpenMenus(driver, watch.scene);

    watch.scene = "";
    Gamemanager::Instance()->BuildWaveMode();
    EnterAfterLoading(driver, watch.scene, "arena");
    FightUnhurt(driver, seconds);

    Run run{static_cast<int>(watch.frames.size())};
    std::map<std::string, std::vector<double>> times;
    for (const Frame& frame : watch.frames) times[frame.scene].push_back(frame.processor);
    std::map<std::string, double> usuals;
    for (const auto& [scene, values] : times) usuals[scene] = Median(values);
    std::map<std::string, int> counts;
    for (const Frame& frame : watch.frames) {
        const double usual = usuals[frame.scene];
        const int index = counts[frame.scene]++;
        const bool stalled = frame.processor > usual + limit;
        run.firstUses += static_cast<int>(frame.firstUses.size());
        if (stalled || !frame.firstUses.empty())
            run.listed.push_back({frame.scene, index, stalled, frame.processor, usual, frame.simulation, frame.drawing,
                                  DescribeUses(frame.firstUses)});
    }
    return run;
}

// One line a listing; no field holds a tab or a line's end.
std::string Write(const Run& run) {
    std::string text = fmt::format("{}\t{}\n", run.frames, run.firstUses);
    for (const Listing& l : run.listed)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", l.scene, l.index, l.stalled ? 1 : 0, l.processor,
                            l.usual, l.simulation, l.drawing, l.uses);
    return text;
}

Run Read(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    Run run;
    if (std::getline(lines, line)) std::sscanf(line.c_str(), "%d\t%d", &run.frames, &run.firstUses);
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        fields.resize(8);
        run.listed.push_back({fields[0], std::atoi(fields[1].c_str()), fields[2] == "1", std::atof(fields[3].c_str()),
                              std::atof(fields[4].c_str()), std::atof(fields[5].c_str()), std::atof(fields[6].c_str()),
                              fields[7]});
    }
    return run;
}

// In a child process, so that the driver, the glyphs and the sounds start cold, as they do for a player.
std::optional<Run> PlayApart(const Arguments& arguments) {
    int ends[2];
    if (pipe(ends) != 0) return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(ends[0]);
        int status = 0;
        std::string text;
        try {
            text = Write(Play(arguments));
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
        status = Log::ErrorCount() > 0;
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t wrote = write(ends[1], text.data() + sent, text.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        std::fflush(nullptr);
        _exit(status);
    }
    close(ends[1]);
    std::string text;
    char block[4096];
    for (ssize_t got; (got = read(ends[0], block, sizeof block)) > 0;)
        text.append(block, static_cast<std::size_t>(got));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) return std::nullopt;
    return Read(text);
}

int RunStallProbe(const Arguments& arguments) {
    const int runCount = std::max(1, arguments.Int("--runs"));
    std::vector<Run> runs;
    for (int number = 1; number <= runCount; ++number) {
        std::optional<Run> run = PlayApart(arguments);
        if (!run) {
            Log::Error("Run {} of play did not finish", number);
            return 1;
        }
        runs.push_back(std::move(*run));
    }

    // Every frame that any run listed, in the order of play, with each run's processor time.
    using Place = std::pair<std::string, int>;
    std::vector<Place> order;
    std::map<Place, std::vector<const Listing*>> seen;
    for (const Run& run : runs)
        for (const Listing& listing : run.listed) {
            auto& entry = seen[{listing.scene, listing.index}];
            if (entry.empty()) order.emplace_back(listing.scene, listing.index);
            entry.push_back(&listing);
        }
    int stalls = 0, unrepeated = 0;
    for (const Place& place : order) {
        const std::vector<const Listing*>& listings = seen[place];
        const bool anyStalled = std::ranges::any_of(listings, &Listing::stalled);
        const bool withFirstUse = std::ranges::any_of(listings, [](const Listing* l) { return !l->uses.empty(); });
        const bool everyRun = std::ssize(listings) == runCount && std::ranges::all_of(listings, &Listing::stalled);
        const bool stalled = anyStalled && (withFirstUse || everyRun);
        stalls += stalled;
        unrepeated += anyStalled && !stalled;
        std::string processor, usual;
        for (const Listing* l : listings) {
            processor += fmt::format("{}{:.1f}", processor.empty() ? "" : ",", l->processor);
            usual += fmt::format("{}{:.1f}", usual.empty() ? "" : ",", l->usual);
        }
        const Listing& first = *listings.front();
        fmt::print(R"({{"scene":"{}","frame":{},"stalls":{},"runsListing":{},"processorMs":[{}],"usualMs":[{}],)"
                   R"("simulationMs":{:.1f},"drawingMs":{:.1f},"firstUses":[{}]}})"
                   "\n",
                   place.first, place.second, stalled, listings.size(), processor, usual, first.simulation,
                   first.drawing, first.uses);
    }
    fmt::print(R"({{"runs":{},"frames":{},"stalls":{},"stallsInOneRunOnly":{},"firstUsesInPlay":{}}})"
               "\n",
               runCount, runs.front().frames, stalls, unrepeated, runs.front().firstUses);
    return stalls > 0;
}

const Listed<Verb> kVerb{{"stalls",
                          "Plays a floor and an arena with the whole party, drawing every frame, and reports stalls",
                          {{"--level", "The prepared record's level", 12},
                           {"--seconds", "Seconds of fighting in each", 60.0},
                           {"--limit", "Milliseconds above the scene's usual frame that make a stall", 12.0},
                           {"--runs", "Times play is run, each in a fresh process", 2}},
                          RunStallProbe}};

}  // namespace
}  // namespace ember
