/*
 * Owns one game world and advances it a frame at a time, with durations turned into frames at 60 a
 * second so that results do not hang on the machine's speed. Construction settles and locks the
 * data folder, then Restart builds the world. The display is made only when a picture is wanted.
 */
#include "dev/driver.h"

#include <chrono>
#include <map>

#include "content/content.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/scenes.h"
#include "platform/ui/painter.h"

namespace ember {
namespace {

std::string LocaleOf(const std::string& lang) {
    static const std::map<std::string, std::string> kByCode{
        {"EN", "en"}, {"KR", "ko"}, {"JP", "ja"}, {"CH1", "zh_CN"}, {"CH2", "zh_TW"}, {"GR", "de"},
        {"SP", "es"}, {"RU", "ru"}, {"VN", "vi"}, {"FR", "fr"},     {"TH", "th"}};
    const auto found = kByCode.find(lang);
    // A code outside the table is taken to be a locale already and passes through unchanged.
    return found == kByCode.end() ? lang : found->second;
}

}  // namespace

Driver::Driver(DriverOptions driverOptions) : options(std::move(driverOptions)) {
    // The temporary path is stored in the options, so every restart finds the same saves.
    if (options.saveDir.empty()) options.saveDir = temporaryFolder.emplace().Path();
    lock = std::make_unique<DataFolderLock>(options.saveDir);
    Restart();
}

// The world's textures and meshes go while the display still has its context.
Driver::~Driver() {
    world.reset();
}

void Driver::Restart() {
    // The old world goes first, as the assignment alone would build the new one while the old
    // still lived.
    world.reset();
    world = std::make_unique<World>(
        WorldSetup{.seed = options.seed, .dataFolder = options.saveDir, .locale = LocaleOf(options.lang)});
    Global<Screen>() = {options.size.x, options.size.y};
    RegisterContent();
    if (options.emptyScene) return;
    Scenes::Load(kFirstScene);
    Scenes::ApplyChanges();
}

void Driver::Step() {
    const auto start = std::chrono::steady_clock::now();
    world->Step();
    // Taken before the hook, whose own work must not count as the game's.
    lastStepSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (afterStep) afterStep();
}

void Driver::Wait(float seconds) {
    for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each step and once more after the last, so a limit of 0 still
    // tests it once.
    for (int frames = RoundToInt(limitSeconds * 60); frames > 0; --frames) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

Display& Driver::GetDisplay() {
    if (!display) {
        display = std::make_unique<Display>(DisplaySettings{
            .width = options.size.x, .height = options.size.y, .offscreen = true, .smoothEdges = SmoothEdges::Always});
        // Done once, when the display is made, and kept across restarts.
        ui::PaintInterfaceOn(*display);
    }
    return *display;
}

void Driver::Shot(const std::string& pngPath) {
    if (!GetDisplay().SaveScreenshot(pngPath)) throw DriverError("cannot write " + pngPath);
}

}  // namespace ember
