#include <gtest/gtest.h>

#include <set>

#include "dev/interface_audit.h"
#include "support/tour_walk.h"

namespace ember {
namespace {

// The windows that a new player meets in the first quarter of an hour: the title and creation, a floor's door with
// its boosts, the play screen and its runs, results, defeats, chests, the offers' video and store screens, and the
// tutorials. At every stop each button that a finger can reach answers a key printed on it, or the arrows choose it,
// and no two answer one key.
TEST(WindowKeys, EveryButtonOfTheFirstWindowsAnswersAKeyThatItShows) {
    const std::set<std::string> tours = {"title",   "level", "hero",     "loot",  "hoard",
                                         "setback", "host",  "tutorial", "allies"};
    Driver driver;
    int stops = 0;
    WalkTours(driver, tours, [&](const std::string& tour, const std::string& stop) {
        ++stops;
        for (const std::string& fault : KeyFaults()) ADD_FAILURE() << tour << "-" << stop << ": " << fault;
    });
    EXPECT_GT(stops, 40);
}

}  // namespace
}  // namespace ember
