#pragma once

#include <functional>
#include <set>
#include <string>

#include "content/content.h"
#include "dev/driver.h"
#include "dev/window_tour.h"
#include "platform/scene/scenes.h"

namespace ember {

using TourStop = std::function<void(const std::string& tour, const std::string& stop)>;

// Takes the tours that `wanted` names, each from the logo of a fresh game; at every stop `look` sees the window as it
// stands.
inline void WalkTours(Driver& driver, const std::function<bool(const std::string& tour)>& wanted,
                      const TourStop& look) {
    for (const auto& [name, tour] : Listed<WindowTour>::All()) {
        if (!wanted(name)) continue;
        driver.Restart();
        if (driver.Options().emptyScene) Scenes::Load(kFirstScene);
        tour.run(driver, Sightseer(driver, [&, &name = name](const std::string& stop) { look(name, stop); }));
    }
}

inline void WalkTours(Driver& driver, const std::set<std::string>& tours, const TourStop& look) {
    WalkTours(
        driver, [&](const std::string& tour) { return tours.contains(tour); }, look);
}

// Every tour.
inline void WalkTours(Driver& driver, const TourStop& look) {
    WalkTours(
        driver, [](const std::string&) { return true; }, look);
}

}  // namespace ember
