#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_frame.h"
#include "platform/scene/ref.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace ember {

class Display;
class Entity;

// The game did not do what the driver asked of it.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    std::string saveDir;  // Empty: a temporary folder.
    uint64_t seed = 1;
    std::string lang = "en";  // The system's locale, or one of the text table's codes.
    IVec2 size{1280, 720};
    bool emptyScene = false;  // All content is registered, but the logo is not loaded.
};

struct ScreenItem {
    Ref<Entity> entity;
    std::string path;
    std::string label;
};

// The real game on a simulated 60 Hz clock, for the dev tool and the tests. One at a time.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    const DriverOptions& Options() const { return options; }
    // Drops the running game without saving and starts again on the same data folder.
    void Restart();
    // The system's language from the next restart on.
    void SetLanguage(std::string lang) { options.lang = std::move(lang); }

    void Step();
    // What the last Step took, in seconds of the machine's clock, without what `afterStep` did.
    double LastStepSeconds() const { return lastStepSeconds; }
    void Wait(float seconds);
    // Called after every frame, to watch the play; empty: nothing.
    std::function<void()> afterStep;
    // False when the limit passed first.
    bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 60);

    // The player's hands and eyes (driver_input.cpp). A path is the end of an object's path, in whole names, where
    // "Slot#3" is the third child called "Slot". Of several matches, the foremost that a finger can reach is meant.
    // Touches and keys take a frame to go down and a frame to come up.

    // None unless it is on screen.
    Ref<Entity> FindVisible(const std::string& path);
    bool IsVisible(const std::string& path);
    bool CanTap(const std::string& path);
    bool CanTap(const Entity& control);
    // These throw DriverError when the control is hidden, covered or greyed out.
    void Tap(const std::string& path);
    void Tap(const Entity& control);
    // Throws when the object is not visible within the limit.
    void Until(const std::string& path, float limitSeconds = 60);
    // Waits until a finger can reach the control, then taps it.
    void TapWhenReady(const std::string& path, float limitSeconds = 60);
    // Turns the wheel over the list that holds the object until it is in view.
    void ScrollTo(const Entity& object);
    void PressKey(Key key);
    // These two take effect in the next frame, and hold until changed.
    void SetKey(Key key, bool down);
    void SetStick(Vec2 direction);
    void Type(const std::string& text);
    // Every control that a finger can reach, and every text that is not under a window.
    std::vector<ScreenItem> Controls();
    std::vector<ScreenItem> Texts();

    // The off-screen display, opened on first use.
    Display& GetDisplay();
    void Shot(const std::string& pngPath);

private:
    DriverOptions options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::unique_ptr<DataFolderLock> lock;
    std::unique_ptr<World> world;
    std::unique_ptr<Display> display;
    double lastStepSeconds = 0;
};

}  // namespace ember
