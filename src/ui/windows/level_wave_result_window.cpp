/*
 * Settles an arena of the wave run: it writes the labels, credits the reward to the record and
 * then presents the window. Unlike a level, it has no rating to work out, so the reward depends
 * only on the gems found, the wave and whether time ran out. The leaderboard button signs in first
 * and then either reports the wave or just opens the boards.
 */
#include "ui/windows/level_wave_result_window.h"

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/wallet.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "hero/hero.h"
#include "platform/host/games_service.h"
#include "platform/ui/text.h"
#include "services/leaderboards.h"

namespace ember {
namespace {

// Lower waves are not reported, even when they are the player's best.
constexpr int kFirstRankedWave = 3;

}  // namespace

void LevelWaveResultWindow::Open() {
    _CharacterInfo& record = Record();
    nNumStar = 3;
    // The labels capture this copy, so they keep naming the finished wave when the record moves
    // on.
    const std::string wave = std::to_string(record.nCurrentWave);
    LocalizedLabel::Follow(*Text_Floor, [wave] { return wave + "L " + LocalizationText::GetText("Game_Result_Time"); });
    LocalizedLabel::Follow(*Text_ClearBonus, [wave] { return wave + "L " + LocalizationText::GetText("ClearBonus"); });
    LocalizedLabel::Follow(*Text_ClearBonusCon,
                           [wave] { return LocalizationText::GetText("Game_Result_EGem") + " X " + wave; });

    const auto gems = static_cast<float>(Gamemanager::Instance()->nSPInDungeon);
    // Seven gems found on wave 4 pay 28; a time fail pays nothing.
    const int reward = Hero::Instance()->bTimeFail ? 0 : ToInt(gems * static_cast<float>(record.nCurrentWave));
    Text_RWSP->SetText(std::to_string(reward));
    Credit(record.nSP, reward);
    Present(true);
}

void LevelWaveResultWindow::OpenWaveLeatherBoard() {
    AfterSignIn([this] { ScoreReportAndShowLeatherBoard(); });
}

void LevelWaveResultWindow::ScoreReportAndShowLeatherBoard() {
    const int wave = Record().nCurrentWave;
    if (wave < kFirstRankedWave || wave != Record().nMaxWave) return host::GamesService::Instance().ShowLeaderboards();
    ReportAndShow(wave, leaderboards::HighestWave());
}

std::vector<Ref<ui::Text>> LevelWaveResultWindow::StagedTexts() const {
    return {Text_ClearTime, Text_Gold, Text_SP, Text_RWSP};
}

}  // namespace ember
