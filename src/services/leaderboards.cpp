#include "services/leaderboards.h"

#include "platform/core/log.h"
#include "platform/host/games_service.h"

namespace ember::leaderboards {

void LogTopScores(const char* leaderboardId, int rows) {
    host::GamesService::Instance().LoadScores(leaderboardId, rows, [](const host::ScorePage& page) {
        if (page.top.empty()) return;
        Log::Info("{} scores", page.top.size());
        for (const host::Score& score : page.top) Log::Info("{} {} {}", score.userId, score.formattedValue, score.date);
    });
}

}  // namespace ember::leaderboards
