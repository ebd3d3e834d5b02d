// Times the drawing of a furnished room with a crowd of animated characters and the interface.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "dev/pilot/enter.h"
#include "dev/pilot/prepared_record.h"
#include "dev/registry.h"
#include "dev/wall_clock.h"
#include "hero/hero.h"
#include "platform/core/assets.h"
#include "platform/modelling/model.h"
#include "platform/render/display.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/entity.h"

namespace ember {
namespace {

constexpr int kCharacters = 20;
constexpr int kFrames = 120;

// On a spiral around the hero.
void AddCrowd() {
    std::vector<std::string> kinds = ListAssets("models/enemies");
    std::erase_if(kinds, [](const std::string& kind) { return !kind.starts_with("Enemy_"); });
    for (int i = 0; i < kCharacters; ++i) {
        // Turning by the golden angle keeps the characters from lining up in spokes. The distance
        // grows with the root of i, from 1.7 at i = 0 to 5.8 at i = 19, so the crowd stays about
        // equally dense.
        const Quat turn = Euler(0, 137.5f * i, 0);
        Entity& extra = Entity::Create("Extra").SetRotation(turn);
        extra.SetPosition(Hero::Instance()->Position() + turn * kForward * std::sqrt(3 + 1.6f * i));
        // Shares the crowd out over the kinds in list order: with 5 kinds, i = 0 to 3 take the
        // first and 4 to 7 the second. With no kinds, at() throws.
        AttachCharacter(extra, "enemies/" + kinds.at(i * kinds.size() / kCharacters));
        AddBlobShadow(extra, 0.6f);
    }
}

int RunRoomBench(const Arguments& arguments) {
    Driver driver(arguments.options);
    SavePreparedRecord(arguments.Int("--level"));
    EnterLevel(driver);
    // Places the crowd around the hero, so the level must be entered first.
    AddCrowd();
    driver.Wait(4);  // for the level's banner to go
    Display& display = driver.GetDisplay();
    display.SetSmoothEdges(SmoothEdges::WithHardware);

    std::vector<double> milliseconds;
    const std::clock_t processorAtStart = std::clock();
    for (int frame = 0; frame < kFrames; ++frame) {
        // Stepped before the clock starts, so the frame times leave it out; the processor time
        // includes it.
        driver.Step();
        const auto start = WallClock::now();
        display.Draw();
        display.Finish();
        milliseconds.push_back(MillisecondsSince(start));
    }
    // Puts the best frame first and the median at index 60, the upper of the two middle ones.
    std::ranges::sort(milliseconds);
    // The best frame and the processor time still say something on a busy machine.
    fmt::print("{{\"median\":{:.1f},\"best\":{:.1f},\"processor\":{:.1f},\"drawCalls\":{},\"triangles\":{}}}\n",
               milliseconds[kFrames / 2], milliseconds.front(),
               1000.0 * (std::clock() - processorAtStart) / CLOCKS_PER_SEC / kFrames, display.LastFrame().drawCalls,
               display.LastFrame().triangles);
    // Saved after the figures are printed, so it adds to none of them.
    if (!arguments.Text("--shot").empty()) display.SaveScreenshot(arguments.Text("--shot"));
    return 0;
}

// The whole number 1 makes --level take only whole numbers.
const Listed<Verb> kVerb{{"room-bench",
                          "Prints the milliseconds that a crowded room takes to draw",
                          {{"--level", "The level whose first room is drawn", 1}, {"--shot", "Saves the picture"}},
                          RunRoomBench}};

}  // namespace
}  // namespace ember
