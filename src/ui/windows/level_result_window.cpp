/*
 * Settles a finished level: the star rating picks a share of the gold and SP found, that share is
 * paid with a bonus for the level itself, and `Present` then takes over. The stars have to be set
 * first, because the payout looks its share up by them. The leaderboard button goes through
 * sign-in, and a score is reported only when the floor played is also the deepest on record.
 */
#include "ui/windows/level_result_window.h"

#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/record/wallet.h"
#include "game/text/floor_name.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "hero/hero.h"
#include "platform/host/games_service.h"
#include "platform/ui/text.h"
#include "services/leaderboards.h"

namespace ember {
namespace {

// Indexed by the star count: two stars on 500 gold found pay 200.
constexpr std::array kBonusByStars{0.0f, 0.2f, 0.4f, 0.6f};

void Pay(int& wallet, int amount, ui::Text& label) {
    Credit(wallet, amount);
    label.SetText(std::to_string(amount));
}

}  // namespace

void LevelResultWindow::Open() {
    const auto manager = Gamemanager::Instance();
    const bool failed = Hero::Instance()->bTimeFail;
    // Running out of time skips the rating, and with no stars the shares below come to nothing.
    nNumStar = failed ? 0 : CalcNumStar(manager->dungeonTimer->CanClearTime_Sec, manager->dungeonTimer->TimeLeft_Sec);

    const int level = CurrentLevel();
    LocalizedLabel::Follow(*Text_Floor,
                           [level] { return FloorName(level) + " " + LocalizationText::GetText("Game_Result_Time"); });
    LocalizedLabel::Follow(*Text_ClearBonus,
                           [level] { return std::to_string(level) + "F " + LocalizationText::GetText("ClearBonus"); });

    _CharacterInfo& record = Record();
    const float bonus = kBonusByStars.at(nNumStar);
    Pay(record.nMoney, ToInt(bonus * static_cast<float>(manager->nGoldInDungeon)), *Text_RWGold);
    Pay(record.nSP, ToInt(bonus * static_cast<float>(manager->nSPInDungeon)), *Text_RWSP);
    // This bonus ignores the stars: clearing level 12 pays 12 even with none, and only a time fail
    // cancels it.
    Pay(record.nSP, failed ? 0 : CurrentLevel(), *Text_ClearSP);
    Present(!manager->bChalangeMode);
}

// One star for each video revival left, less one or two for being slow.
int LevelResultWindow::CalcNumStar(int nCanClearTime_Sec, int nTimeLeft_Sec) const {
    // Both sides are cast, since integer division would give 0 whenever less than the full time is
    // left.
    const float timeLeft = static_cast<float>(nTimeLeft_Sec) / static_cast<float>(nCanClearTime_Sec);
    // With 100 seconds allowed, 50 left cost nothing, 30 cost one star and 10 cost two.
    const int penalty = timeLeft < 0.2f ? 2 : timeLeft < 0.4f ? 1 : 0;
    return std::max(Hero::Instance()->nCanNumImmRevival - penalty, 0);
}

void LevelResultWindow::OpenLeatherBoard() {
    AfterSignIn([this] { ScoreReportAndShowLeatherBoard(); });
}

void LevelResultWindow::ScoreReportAndShowLeatherBoard() {
    if (Record().nCurrentFloor != Record().nMaxFloor) return host::GamesService::Instance().ShowLeaderboards();
    ReportAndShow(CurrentLevel(), leaderboards::DeepestFloor());
}

void LevelResultWindow::debug_GetScore() {
    leaderboards::LogTopScores(leaderboards::DeepestFloor(), 20);
}

std::vector<Ref<ui::Text>> LevelResultWindow::StagedTexts() const {
    return {Text_ClearTime, Text_Gold, Text_SP, Text_RWGold, Text_RWSP, Text_ClearSP};
}

}  // namespace ember
