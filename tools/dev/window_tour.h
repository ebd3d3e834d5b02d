#pragma once

#include <functional>
#include <string>

#include "dev/registry.h"

namespace ember {

// Call it with a name whenever a window is worth a look; `after` is the time to let it settle first.
class Sightseer {
public:
    Sightseer(Driver& driver, std::function<void(const std::string&)> look) : driver(driver), look(std::move(look)) {}

    void operator()(const std::string& name, float after = 0.8f) const {
        driver.Wait(after);
        look(name);
    }

private:
    Driver& driver;
    std::function<void(const std::string&)> look;
};

// A walk through some of the game's windows, from the logo. Listed<WindowTour> puts it into the gallery, into
// `check`, and into the `windows` verb's survey of languages and screen shapes.
struct WindowTour {
    std::string name;
    std::function<void(Driver&, const Sightseer& shoot)> run;
};

}  // namespace ember
