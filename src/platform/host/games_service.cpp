/*
 * Plays the part of an online games service with a leaderboard file and a sign-in flag. Most calls
 * pass through Attempt, which waits for the next delivery, looks at the planned fault and the
 * sign-in, and tells the call's own lambda whether it may succeed. Scores are not cached: each
 * report or ranking reads the file again, and a better score rewrites it whole.
 */
#include "platform/host/games_service.h"

#include <algorithm>

#include "platform/core/date_time.h"
#include "platform/core/files.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/core/number_format.h"
#include "platform/host/answers.h"
#include "platform/host/screens.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"

namespace ember::host {
namespace {

constexpr const char* kLocalUser = "local";

// Each user's best on each board: {"board": [{"user": .., "value": .., "date": ..}]}.
using Boards = std::map<std::string, std::vector<Score>>;

std::string BoardsPath() {
    return DataPath("leaderboards.json");
}

// A file that does not exist gives no boards. One that cannot be read as boards is set aside and
// also gives none, dropping the rows read before the error, so that play goes on and the next
// write starts afresh.
Boards ReadBoards() {
    const auto text = ReadFile(BoardsPath());
    if (!text) return {};
    try {
        Boards boards;
        for (const auto& [id, rows] : Json::Parse(*text, BoardsPath()).Members()) {
            for (const Json& row : rows.Items())
                boards[id].push_back({.userId = row["user"].AsString(),
                                      .value = row["value"].AsInt64(),
                                      .date = row["date"].AsString()});
        }
        return boards;
    } catch (const DataError& error) {
        Log::Warning("{}; set aside as {}", error.what(), KeepDamagedCopy(BoardsPath()).value_or("nothing"));
        return {};
    }
}

// Rank and formatted value are left out, since Ranking works them out from the order. True means
// that the file was replaced: ReplaceFile's result tests true on failure, hence the negation.
bool WriteBoards(const Boards& boards) {
    JsonWriter json;
    json.BeginObject();
    for (const auto& [id, scores] : boards) {
        json.Key(id).BeginArray();
        for (const Score& score : scores)
            json.BeginObject()
                .Member("user", score.userId)
                .Member("value", score.value)
                .Member("date", score.date)
                .EndObject();
        json.EndArray();
    }
    return !ReplaceFile(BoardsPath(), json.EndObject().Text());
}

// Keeps at most one row for the local user on a board. With 500 stored, a report of 400 or 500
// writes nothing and still counts as a success; 600 removes the old row and appends a new one with
// the current date. False means that the file could not be written.
bool KeepIfBest(std::int64_t value, const std::string& leaderboardId) {
    Boards boards = ReadBoards();
    std::vector<Score>& scores = boards[leaderboardId];
    const auto own = std::ranges::find(scores, kLocalUser, &Score::userId);
    if (own != scores.end() && own->value >= value) return true;
    if (own != scores.end()) scores.erase(own);
    scores.push_back({.userId = kLocalUser, .value = value, .date = DateText(Time::LocalTicks())});
    return WriteBoards(boards);
}

}  // namespace

GamesService& GamesService::Instance() {
    return Global<GamesService>();
}

std::string GamesService::UserName() const {
    return signedIn ? Settings()["games"]["playerName"].AsString() : "";
}

void GamesService::SignIn(std::function<void(bool)> answer) {
    Later([this, answer = std::move(answer)] {
        // Silence leaves the earlier sign-in state as it was. Any other fault, garbage included,
        // answers false and also ends an existing sign-in.
        if (Faults().signIn == Fault::Silent) return;
        signedIn = Faults().signIn == Fault::None;
        answer(signedIn);
    });
}

// `call` points to the member of FaultPlan that governs this kind of call. Both it and the sign-in
// are read when the answer is due, so a SignIn followed at once by a ReportScore works: the queue
// runs the sign-in first. Garbage counts as allowed here, and a call that can deliver garbage has
// to produce it itself.
void GamesService::Attempt(Fault FaultPlan::*call, std::function<void(bool)> answer) {
    Later([this, call, answer = std::move(answer)] {
        const Fault fault = Faults().*call;
        if (fault != Fault::Silent) answer(signedIn && fault != Fault::Fail);
    });
}

void GamesService::ReportScore(std::int64_t score, const std::string& leaderboardId, std::function<void(bool)> answer) {
    // The score is written only in the later frame, and not at all if the call is refused.
    Attempt(&FaultPlan::scores, [=](bool allowed) { answer(allowed && KeepIfBest(score, leaderboardId)); });
}

std::vector<Score> GamesService::Ranking(const std::string& leaderboardId) const {
    std::vector<Score> scores = ReadBoards()[leaderboardId];
    // Stable, so equal scores keep their order in the file. They still get different ranks: 900,
    // 700, 700 become 1, 2, 3.
    std::ranges::stable_sort(scores, std::greater(), &Score::value);
    int rank = 0;
    for (Score& score : scores) {
        score.rank = ++rank;
        score.formattedValue = FormatNumber(score.value, "N0");
    }
    return scores;
}

void GamesService::LoadScores(const std::string& leaderboardId, int rows,
                              std::function<void(const ScorePage&)> answer) {
    Attempt(&FaultPlan::scores, [=, this](bool allowed) {
        ScorePage page;
        // Goes through the whole ranking, not just the first `rows`, to find the user's own score:
        // with 10 rows and an own rank of 14, `top` holds ten scores and `own` is still set. A
        // refused call answers with an empty page.
        for (const Score& score : allowed ? Ranking(leaderboardId) : std::vector<Score>()) {
            if (score.rank <= rows) page.top.push_back(score);
            if (score.userId == kLocalUser) page.own = score;
        }
        answer(page);
    });
}

std::string GamesService::NameOf(const std::string& userId) const {
    // The local user has no name while signed out; any other id serves as its own name.
    return userId == kLocalUser ? UserName() : userId;
}

void GamesService::LoadUsers(const std::vector<std::string>& ids,
                             std::function<void(const std::vector<UserProfile>&)> answer) {
    // Profiles come in the order of the ids. A refusal shows as an empty list, as this answer has
    // no flag for it.
    Attempt(&FaultPlan::scores, [=, this](bool allowed) {
        std::vector<UserProfile> profiles;
        for (const std::string& id : ids) {
            if (allowed) profiles.push_back({id, NameOf(id)});
        }
        answer(profiles);
    });
}

void GamesService::ShowLeaderboards() {
    // Unlike in Attempt, the sign-in is checked at the time of the call, and the screen's function
    // is copied then too. Signed out, nothing happens.
    if (signedIn) Later(HostScreens().showLeaderboards);
}

void GamesService::ShowAchievements() {
    if (signedIn) Later(HostScreens().showAchievements);
}

}  // namespace ember::host
