/*
 * Reads the board identifiers from the "games" section of the settings, and logs a board's best
 * scores when the games service answers.
 */
#include "services/leaderboards.h"

#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "platform/storage/settings.h"

namespace ember::leaderboards {

const std::string& DeepestFloor() {
    return Settings()["games"]["floorBoard"].AsString();
}

const std::string& HighestWave() {
    return Settings()["games"]["waveBoard"].AsString();
}

const std::string& FloorAndTime() {
    return Settings()["games"]["floorAndTimeBoard"].AsString();
}

void LogTopScores(const std::string& leaderboardId, int rows) {
    host::GamesService::Instance().LoadScores(leaderboardId, rows, [](const host::ScorePage& page) {
        // An empty page writes nothing, not even a count of 0, so silence in the log does not
        // prove that the request failed.
        if (page.top.empty()) return;
        Log::Info("{} scores", page.top.size());
        for (const host::Score& score : page.top) Log::Info("{} {} {}", score.userId, score.formattedValue, score.date);
    });
}

}  // namespace ember::leaderboards
