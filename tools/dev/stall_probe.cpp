// Plays as a window would, drawing every frame from the logo on, and reports the frames of play that stall: those
// whose simulation and drawing together take far more processor time than the scene's usual frame, with what the
// driver was handed for the first time in them. Processor time of this thread, because a first use is work done here
// and a busy machine stretches the clock's time of every frame. The loading screen's frames do not count.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "allies/drone_base.h"
#include "allies/mercenary.h"
#include "dev/ally_tools.h"
#include "dev/driver.h"
#include "dev/pilot/enter.h"
#include "dev/pilot/fighter.h"
#include "dev/pilot/hands.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "platform/render/display.h"
#include "platform/render/first_use.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPorterUpgraded = 1;
// The windows that play opens most, by their menu buttons.
constexpr const char* kMenuTabs[] = {"Menu/Inven", "OpenPorter", "Menu/Merc",
                                     "Menu/Skill", "Menu/Shop",  "Menu/Setting"};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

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

// Draws at the end of every frame, as the game's loop does after each step, and keeps the frames of play.
class Watch {
public:
    Watch() {
        World::Attach(Phase::Input, [this] { start = Clock::now(), processorStart = ProcessorMilliseconds(); });
        World::Attach(Phase::FrameEnd, [this] { EndFrame(); });
    }

    Display* display = nullptr;
    // Frames of play from now on belong to this scene; empty for the loading screen.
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
        if (!scene.empty()) frames.push_back(std::move(frame));
    }

    Clock::time_point start;
    double processorStart = 0;
};

void Fight(Driver& driver, float seconds) {
    Hands hands(driver);
    Fighter fighter(hands);
    for (int frame = 0; frame < seconds * 60; ++frame) {
        Hero::Instance()->RefillVitals();
        if (!HeroCanAct()) DismissWindow(hands);
        fighter.Act();
        driver.Step();
    }
    hands.LetGo();
}

// The whole party: mercenaries in every slot, the upgraded porter, the skeletons and the drone.
void GatherEveryAlly() {
    Record().nNumCanMerc = Mercenary::kPartySlots;
    for (int kind = 0; kind < Mercenary::kPartySlots; ++kind) Mercenary::Instance()->EquipMerc(HireMercenary(kind));
    Record().nPorterType = kPorterUpgraded;
    Gamemanager::Instance()->CreatePorter(kPorterUpgraded, true);
    Hero::Instance()->Summons_Omni();
    Hero::Instance()->drone->Summon();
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

void PrintFrame(const Frame& frame, double usual, bool stalled) {
    // Alike ones together, since a new window may draw a hundred glyphs.
    std::vector<std::tuple<std::string, int, double>> alike;
    for (const FirstUse& use : frame.firstUses) {
        auto found = std::ranges::find(alike, use.what, [](const auto& entry) { return std::get<0>(entry); });
        if (found == alike.end()) found = alike.insert(alike.end(), {use.what, 0, 0.0});
        ++std::get<1>(*found);
        std::get<2>(*found) += use.milliseconds;
    }
    std::string uses;
    for (const auto& [what, count, milliseconds] : alike)
        uses += fmt::format(R"({}{{"what":"{}","count":{},"ms":{:.1f}}})", uses.empty() ? "" : ",", what, count,
                            milliseconds);
    fmt::print(R"({{"scene":"{}","stalls":{},"processorMs":{:.1f},"usualMs":{:.1f},"simulationMs":{:.1f},)"
               R"("drawingMs":{:.1f},"firstUses":[{}]}})"
               "\n",
               frame.scene, stalled, frame.processor, usual, frame.simulation, frame.drawing, uses);
}

int RunStallProbe(const Arguments& arguments) {
    Driver driver(arguments.options);
    LogFirstUses(true);
    Watch& watch = Global<Watch>();
    watch.display = &driver.GetDisplay();
    watch.display->SetSmoothEdges(SmoothEdges::WithHardware);
    const float seconds = arguments.Float("--seconds");
    const double limit = arguments.Float("--limit");

    SavePreparedRecord(arguments.Int("--level"));
    EnterLevel(driver);
    GatherEveryAlly();
    watch.scene = "floor";
    Fight(driver, seconds);
    OpenMenus(driver, watch.scene);

    watch.scene = "";
    Gamemanager::Instance()->BuildWaveMode();
    EnterLevel(driver);
    watch.scene = "arena";
    Fight(driver, seconds);

    // A frame stalls when it takes the limit more than the usual frame of its scene. Every frame that stalls or holds
    // a first use is listed. A stall with nothing new in it may be the driver compiling for a state that it has not
    // met before, so it fails the probe as well.
    int stalls = 0, firstUses = 0;
    std::vector<std::string> scenes;
    for (const Frame& frame : watch.frames)
        if (std::ranges::find(scenes, frame.scene) == scenes.end()) scenes.push_back(frame.scene);
    for (const std::string& scene : scenes) {
        std::vector<double> times;
        for (const Frame& frame : watch.frames)
            if (frame.scene == scene) times.push_back(frame.processor);
        const double usual = Median(times);
        for (const Frame& frame : watch.frames) {
            if (frame.scene != scene) continue;
            const bool stalled = frame.processor > usual + limit;
            if (stalled || !frame.firstUses.empty()) PrintFrame(frame, usual, stalled);
            stalls += stalled;
            firstUses += static_cast<int>(frame.firstUses.size());
        }
    }
    fmt::print(R"({{"frames":{},"stalls":{},"firstUsesInPlay":{}}})"
               "\n",
               watch.frames.size(), stalls, firstUses);
    return stalls > 0;
}

const Listed<Verb> kVerb{{"stalls",
                          "Plays a floor and an arena with the whole party, drawing every frame, and reports stalls",
                          {{"--level", "The prepared record's level", "12"},
                           {"--seconds", "Seconds of fighting in each", "60"},
                           {"--limit", "Milliseconds above the scene's usual frame that make a stall", "12"}},
                          RunStallProbe}};

}  // namespace
}  // namespace ember
