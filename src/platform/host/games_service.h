#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/faults.h"

namespace ember::host {

struct Score {
    int rank = 0;
    std::string userId;
    std::int64_t value = 0;
    std::string formattedValue;
    std::string date;
};

struct UserProfile {
    std::string id;
    std::string name;
};

struct ScorePage {
    std::vector<Score> top;
    std::optional<Score> own;
};

struct SavedGame {
    std::string description;
    int playedSeconds = 0;
    std::string data;  // empty in a slot that was never written
};

// Sign-in, leaderboards and saved games, for one local user, kept in the data folder. Every answer arrives exactly
// once, in a later frame, also while time stands still. Without a sign-in, everything fails.
class GamesService {
public:
    static GamesService& Instance();

    void EnableSavedGames() { savedGamesEnabled = true; }
    bool IsSignedIn() const { return signedIn; }
    std::string UserName() const;
    void SignIn(std::function<void(bool)> answer);
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> answer);
    void LoadScores(const std::string& leaderboardId, int rows, std::function<void(const ScorePage&)> answer);
    void LoadUsers(const std::vector<std::string>& ids, std::function<void(const std::vector<UserProfile>&)> answer);
    void ShowLeaderboards();
    void ShowAchievements();
    // These two answer at once, for the service's own screen. The best score comes first.
    std::string NameOf(const std::string& userId) const;
    std::vector<Score> Ranking(const std::string& leaderboardId) const;

    // games_service_cloud.cpp. With one device there is never a conflict to resolve.
    void OpenSlot(const std::string& slot, std::function<void(bool)> answer);
    void Commit(const std::string& slot, SavedGame game, std::function<void(bool)> answer);
    void ReadSlot(const std::string& slot, std::function<void(const std::optional<SavedGame>&)> answer);

private:
    // Answers later with whether the call may succeed, unless its fault is silence.
    void Attempt(Fault FaultPlan::*call, std::function<void(bool)> answer);

    bool signedIn = false;
    bool savedGamesEnabled = false;
};

}  // namespace ember::host
