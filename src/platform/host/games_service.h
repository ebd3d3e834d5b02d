#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// Sign-in and leaderboards. Every answer arrives exactly once, in a later frame, also while time stands still.
class GamesService {
public:
    static GamesService& Instance();

    bool IsSignedIn() const;
    void SignIn(std::function<void(bool)> answer);
    void ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> answer);
    void LoadScores(const std::string& leaderboardId, int rows, std::function<void(const ScorePage&)> answer);
    void LoadUsers(const std::vector<std::string>& ids, std::function<void(const std::vector<UserProfile>&)> answer);
    void ShowLeaderboards();
};

}  // namespace ember::host
