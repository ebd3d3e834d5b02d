#pragma once

namespace ember::leaderboards {

inline constexpr const char* kDeepestFloor = "deepest_floor";
inline constexpr const char* kHighestWave = "highest_wave";

// The top-ten panel's scores are level x 1000 + seconds left, so they cannot share a board with plain levels.
inline constexpr const char* kFloorAndTime = "floor_and_time";

// A diagnostic: loads the best scores and writes them to the log.
void LogTopScores(const char* leaderboardId, int rows);

}  // namespace ember::leaderboards
