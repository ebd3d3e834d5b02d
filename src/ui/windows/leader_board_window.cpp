/*
 * Reports the floor's score to the games service and fills the panel with the best players. The
 * load is a chain of answers: sign-in if needed, report, own score, top scores, names, and then
 * the rows. Each step starts the next, and a step that cannot go on ends in Fail_GetScore. Two
 * flags steer it: bRequestGetScore lets answers through, and either flag keeps OpenProcess from
 * loading again. Disabling the panel clears both.
 */
#include "ui/windows/leader_board_window.h"

#include <fmt/format.h>

#include <ranges>

#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/text/floor_name.h"
#include "game/text/localized_label.h"
#include "platform/host/games_service.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "services/gpgs_util.h"
#include "services/leaderboards.h"
#include "ui/windows/level_result_window.h"

namespace ember {
namespace {

constexpr int kScorePerLevel = 1000;

// Level 12 with 95 seconds left scores 12095. The seconds must stay below 1000, or they would
// count as another level.
int ScoreOfThisLevel() {
    return CurrentLevel() * kScorePerLevel + Gamemanager::Instance()->dungeonTimer->TimeLeft_Sec;
}

// The name stays empty until ReceiveUsersInfo finds the profile with this id.
LeaderBoardWindow::_UserElement RowOf(const host::Score& score) {
    return {score.rank, score.userId, "", score.value};
}

// An answer that outlives the panel, or comes after it was put away, is dropped.
template <class Argument>
auto Answer(LeaderBoardWindow& panel, void (LeaderBoardWindow::*handler)(Argument)) {
    // ResetLeaderBoard clears the flag when the panel is disabled, which breaks the chain at the
    // next answer.
    return [panel = Ref(panel), handler](Argument answer) {
        if (panel && panel->bRequestGetScore) (*panel.*handler)(answer);
    };
}

void ShowRow(Entity& row, const LeaderBoardWindow::_UserElement& user, bool isMine) {
    const auto write = [&](const char* child, std::string text) {
        row.Find(child)->Get<ui::Text>()->SetText(std::move(text));
    };
    // The score holds the time left, and the row shows the time used. A score of 12095 gives level
    // 12 and kLevelSeconds less 95.
    const auto seconds = Gamemanager::kLevelSeconds - user.score % kScorePerLevel;
    write("Rank", std::to_string(user.nRank));
    write("ID", user.strName);
    // The floor and the time follow a change of language, as the result window's do.
    const auto follow = [&](const char* child, std::function<std::string()> compose) {
        LocalizedLabel::Follow(*row.Find(child)->Get<ui::Text>(), std::move(compose));
    };
    // The level and the seconds are captured by value, because the label may compose its text
    // again after the user entry has changed.
    follow("Floor", [level = user.score / kScorePerLevel] { return FloorName(level); });
    follow("ClearTime", [seconds] {
        return fmt::format("{:02}{} {:02}{}", seconds / 60, LocalizationText::GetText("Game_Result_Min"), seconds % 60,
                           LocalizationText::GetText("Game_Result_Sec"));
    });
    row.Find("MySelect")->SetActive(isMine);
    row.SetActive(true);
}

}  // namespace

void LeaderBoardWindow::ResetLeaderBoard() {
    bRequestGetScore = false;
    bSuccessGetScore = false;
}

Routine LeaderBoardWindow::OpenProcess() {
    // The load runs while the windows change places. A finished or failed load is not repeated
    // until the panel has been disabled.
    if (!bRequestGetScore && !bSuccessGetScore) BeginLoad();
    // The button stays off until both moves are over, so that closing cannot begin in the middle
    // of opening.
    ExitButton->interactable = false;
    levelResultWindow->tween->Close();
    co_await Seconds(0.4f);
    tween->Open();
    co_await Seconds(0.5f);
    ExitButton->interactable = true;
}

Routine LeaderBoardWindow::CloseProcess() {
    // It is left off here, and the next OpenProcess turns it on again.
    ExitButton->interactable = false;
    tween->Close();
    co_await Seconds(0.4f);
    levelResultWindow->tween->Open();
}

void LeaderBoardWindow::BeginLoad() {
    bRequestGetScore = true;
    Text_LoadingRank->SetActive(true);
    Text_LoadingFail->SetActive(false);
    for (const auto& row : Rank) row->SetActive(false);

    if (GPGSUtil::Instance()->IsAuthenticated) return ReportScore(ScoreOfThisLevel());
    host::GamesService::Instance().SignIn(Answer(*this, &LeaderBoardWindow::SignedIn));
}

void LeaderBoardWindow::SignedIn(bool success) {
    if (success) GPGSUtil::Instance()->IsAuthenticated = true;
    // Straight after a sign-in the score is reported only when the current floor is the deepest
    // one; otherwise the load ends as failed.
    if (!success || Record().nCurrentFloor != Record().nMaxFloor) return Fail_GetScore();
    ReportScore(ScoreOfThisLevel());
}

void LeaderBoardWindow::ReportScore(int score) {
    host::GamesService& games = host::GamesService::Instance();
    // The service is asked as well, since BeginLoad goes by the flag in GPGSUtil alone.
    if (!games.IsSignedIn()) return Fail_GetScore();
    games.ReportScore(score, leaderboards::FloorAndTime(), Answer(*this, &LeaderBoardWindow::Reported));
}

void LeaderBoardWindow::Reported(bool success) {
    if (!success) return Fail_GetScore();
    // Asked only after the report has succeeded, so that the scores are read after the new one was
    // sent.
    host::GamesService::Instance().LoadScores(leaderboards::FloorAndTime(), 1,
                                              Answer(*this, &LeaderBoardWindow::ReceiveLeaderboardMyScore));
}

void LeaderBoardWindow::ReceiveLeaderboardMyScore(const host::ScorePage& page) {
    // Cleared first, so that a player without a score does not keep the row of an earlier load.
    // Having none is no failure.
    myUserInfo.reset();
    if (page.own) myUserInfo = RowOf(*page.own);
    host::GamesService::Instance().LoadScores(leaderboards::FloorAndTime(), 10,
                                              Answer(*this, &LeaderBoardWindow::ReceiveLeaderboardTop10Score));
}

void LeaderBoardWindow::ReceiveLeaderboardTop10Score(const host::ScorePage& page) {
    if (page.top.empty()) return Fail_GetScore();
    listTop10Users.clear();
    std::vector<std::string> ids;
    // Ten scores are asked for, but no more are kept than the panel has rows.
    for (const host::Score& score : page.top | std::views::take(Rank.size())) {
        listTop10Users.push_back(RowOf(score));
        ids.push_back(score.userId);
    }
    // The player may stand below the top scores, and the name is needed then too.
    if (myUserInfo) ids.push_back(myUserInfo->strID);
    host::GamesService::Instance().LoadUsers(ids, Answer(*this, &LeaderBoardWindow::ReceiveUsersInfo));
}

void LeaderBoardWindow::ReceiveUsersInfo(const std::vector<host::UserProfile>& profiles) {
    if (profiles.empty()) return Fail_GetScore();
    // Profiles are matched by id, so their order does not matter. A user without a profile keeps
    // an empty name.
    for (const host::UserProfile& profile : profiles) {
        if (myUserInfo && myUserInfo->strID == profile.id) myUserInfo->strName = profile.name;
        const auto row = std::ranges::find(listTop10Users, profile.id, &_UserElement::strID);
        if (row != listTop10Users.end()) row->strName = profile.name;
    }
    Success_GetScore();
}

Routine LeaderBoardWindow::FillRows() {
    bRequestGetScore = false;
    bSuccessGetScore = true;
    Text_LoadingRank->SetActive(false);
    const auto isMine = [this](const _UserElement& user) { return myUserInfo && user.strID == myUserInfo->strID; };
    // A player outside the list takes its last row but keeps the true rank: with ten rows and rank
    // 57, the ranks shown are 1 to 9 and then 57.
    if (myUserInfo && !listTop10Users.empty() && std::ranges::none_of(listTop10Users, isMine))
        listTop10Users.back() = *myUserInfo;

    for (size_t i = 0; i < std::min(listTop10Users.size(), Rank.size()); ++i) {
        ShowRow(*Rank[i], listTop10Users[i], isMine(listTop10Users[i]));
        // The rows appear one after another, a tenth of a second apart.
        co_await Seconds(0.1f);
    }
}

// The request stays marked, so that opening the panel again does not ask again.
void LeaderBoardWindow::Fail_GetScore() {
    bSuccessGetScore = false;
    // The mark goes when the panel is disabled, and the next opening then tries again.
    bRequestGetScore = true;
    Text_LoadingRank->SetActive(false);
    Text_LoadingFail->SetActive(true);
}

// Only writes scores to the log and leaves the panel's rows and flags alone.
void LeaderBoardWindow::debug_GetScore() {
    leaderboards::LogTopScores(leaderboards::FloorAndTime(), 20);
}

}  // namespace ember
