#include "platform/app/application.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <random>

#include "platform/app/attention.h"
#include "platform/app/crash_report.h"
#include "platform/app/display_lost.h"
#include "platform/audio/audio_output.h"
#include "platform/core/log.h"
#include "platform/input/input_reader.h"
#include "platform/render/display.h"
#include "platform/scene/guard.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "platform/ui/interface.h"
#include "platform/ui/painter.h"
#include "platform/ui/text/font_library.h"

namespace ember {
namespace {

std::string SystemLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return "en";
    return preferred->language + (preferred->country ? std::string("_") + preferred->country : "");
}

int64_t SystemLocalTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, Time::kTicksPerSecond>>;
    constexpr int64_t kSecondsBefore1970 = 62'135'596'800;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
           (kSecondsBefore1970 + local.tm_gmtoff) * Time::kTicksPerSecond;
}

// The terminal that started the game is gone: end as if asked to, so that the game saves.
void TreatHangUpAsTerminate() {
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
}

// A swing's hit area is open for a fifteenth of a second or less. Within one step it would open and close unseen by
// the physics, so a slow frame is played in several. A hitch is not caught up with.
void PlayFrame(World& world, float seconds) {
    constexpr float kLongestStep = 1.0f / 30;
    constexpr float kHitch = 0.15f;
    const int steps = seconds < kHitch ? 1 + static_cast<int>(seconds / kLongestStep) : 1;
    for (int i = 0; i < steps; ++i) world.Step(seconds / static_cast<float>(steps));
}

// Away, the game waits for the window's next event, but never longer than this.
constexpr int kAwayWaitMs = 200;

}  // namespace

void RunApplication(const ApplicationSetup& setup) {
    ReportCrashes();
    ui::RequireFonts();
    const DataFolderLock lock(setup.dataFolder);
    World world({.seed = std::random_device()(),
                 .dataFolder = setup.dataFolder,
                 .locale = SystemLocale(),
                 .localClock = SystemLocalTicks});
    Settings();  // A malformed file is reported now, before a window opens, not in the middle of play.
    Display display({.title = setup.title, .icon = setup.icon, .fullscreen = setup.fullscreen});
    display.SetResolutionScaling(true);
    ui::PaintInterfaceOn(display);
    TreatHangUpAsTerminate();
    SaveWhenTheDisplayIsLost(setup.interrupted);
    AudioOutput speakers;
    display.UpdateScreen();
    ui::Interface::Get().dotsPerInch *= display.PixelDensity();
    setup.begin();
    Scenes::ApplyChanges();

    InputReader input;
    auto lastFrame = std::chrono::steady_clock::now();
    Attention attention;
    bool wasAway = false;
    while (!world.IsQuitting()) {
        display.UpdateScreen();
        InputFrame frame = input.Read(display.PixelSize());
        if (frame.quit) {
            Log::Info("Closing: the window was closed or the game was told to end");
            return Guarded(nullptr, "Closing", setup.interrupted);
        }
        ui::Interface::Get().Feed(std::move(frame));
        // Away, the countdown, the fight and the sound wait, and the time away is not played when the player comes
        // back. A window left for another may still be partly seen: what lay over it is painted over with the picture
        // where it stood.
        const bool unseen = display.Unseen();
        const bool away = attention.Away(unseen, display.HasFocus());
        if (std::exchange(wasAway, away) != away) speakers.Hold(away);
        if (away) {
            SDL_WaitEventTimeout(nullptr, kAwayWaitMs);
            lastFrame = std::chrono::steady_clock::now();
            if (!unseen) {
                display.Present();
                Guarded(nullptr, "Drawing", [&display] { display.Send(); });
            }
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        PlayFrame(world, std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        // On a software rasteriser the frame sent last is shown only now: its copy to the window waits for its pixels,
        // which the rasteriser's threads fill while this frame's input and step are taken. Its picture is that of the
        // step before. A graphics card's frame was shown as it was sent.
        display.Present();
        Guarded(nullptr, "Drawing", [&display] { display.Send(); });
    }
    Log::Info("Closing, as the player chose");
}

}  // namespace ember
