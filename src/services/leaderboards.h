#pragma once

#include <string>

// The leaderboards' identifiers, from the settings.
namespace ember::leaderboards {

const std::string& DeepestFloor();
const std::string& HighestWave();
// The top-ten panel's scores are level x 1000 + seconds left, so they cannot share a board with plain levels.
const std::string& FloorAndTime();

// A diagnostic: loads the best scores and writes them to the log.
void LogTopScores(const std::string& leaderboardId, int rows);

}  // namespace ember::leaderboards
