/*
 * Declares the panel that trades places with the floor result and shows the leaderboard. Opening,
 * closing and filling the rows run as routines over time, while the Receive methods take the
 * service's answers in turn.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

namespace host {
struct ScorePage;
struct UserProfile;
}  // namespace host

class LevelResultWindow;

// The top-ten panel, which takes the floor result's place while it is open.
// Its scores are level x 1000 + the seconds that were left.
class LeaderBoardWindow : public Component {
public:
    struct _UserElement {
        int nRank = 0;
        std::string strID;
        std::string strName;
        std::int64_t score = 0;
    };

    void OnDisable() override { ResetLeaderBoard(); }

    void OpenLeaderBoard() { Start(OpenProcess()); }
    void CloseLeaderBoard() { Start(CloseProcess()); }
    void ResetLeaderBoard();
    void ReportScore(int score);
    void ReceiveLeaderboardMyScore(const host::ScorePage& page);
    void ReceiveLeaderboardTop10Score(const host::ScorePage& page);
    void ReceiveUsersInfo(const std::vector<host::UserProfile>& profiles);
    void Success_GetScore() { Start(FillRows()); }
    void Fail_GetScore();
    void debug_GetScore();

    Ref<LevelResultWindow> levelResultWindow;
    Ref<ui::Tween> tween;
    Ref<ui::Button> ExitButton;
    // The rows are set up beforehand, and their number limits how many scores are shown.
    std::vector<Ref<Entity>> Rank;
    Ref<Entity> Text_LoadingRank, Text_LoadingFail;
    // Set while a load is under way and also after it failed; bSuccessGetScore takes over once the
    // rows are filled. With both off, the next opening loads.
    bool bRequestGetScore = false;
    bool bSuccessGetScore = false;
    std::vector<_UserElement> listTop10Users;
    // Empty when the service has no score of the player.
    std::optional<_UserElement> myUserInfo;

private:
    Routine OpenProcess();
    Routine CloseProcess();
    Routine FillRows();
    void BeginLoad();
    void SignedIn(bool success);
    void Reported(bool success);
};

}  // namespace ember
