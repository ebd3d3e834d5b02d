#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/math.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace ember {

class Display;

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

// The real game on a simulated 60 Hz clock, for the dev tool and the tests. One at a time.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    const DriverOptions& Options() const { return options; }
    // Drops the running game without saving and starts again on the same data folder.
    void Restart();

    void Step();
    void Wait(float seconds);
    // False when the limit passed first.
    bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 60);

    // The off-screen display, opened on first use.
    Display& GetDisplay();
    void Shot(const std::string& pngPath);

private:
    DriverOptions options;
    std::optional<TemporaryFolder> temporaryFolder;
    std::unique_ptr<DataFolderLock> lock;
    std::unique_ptr<World> world;
    std::unique_ptr<Display> display;
};

}  // namespace ember
