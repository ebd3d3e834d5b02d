/*
 * Fills a result window, reveals it in steps and takes it down again. Present sets the texts,
 * picks the buttons for a lost or won run and starts OpenProcess, which brings up stars and
 * figures one by one and turns the buttons on last. CloseProcess hides what the reveal switched
 * on, so the next opening starts bare. The leaderboard path is separate: sign in if needed, report
 * the score, then show the boards if the report went through.
 */
#include "ui/windows/result_window.h"

#include "game/dungeon_timer.h"
#include "game/gamemanager.h"
#include "game/sound/sound_manager.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "hero/hero.h"
#include "items/inventory.h"
#include "platform/host/games_service.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/key_player.h"
#include "platform/ui/text.h"
#include "platform/ui/tween.h"
#include "services/gpgs_util.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

// Minutes are not split into hours and seconds are not padded: 3725 gives 62 and 5.
std::string DurationText(int seconds) {
    return std::to_string(seconds / 60) + LocalizationText::GetText("Game_Result_Min") + " " +
           std::to_string(seconds % 60) + LocalizationText::GetText("Game_Result_Sec");
}

void ShowNotice(const std::string& titleKey, const std::string& contentKey) {
    if (const auto manager = Gamemanager::Instance()) manager->MessageBox->Open_Notice(titleKey, contentKey);
}

}  // namespace

void ResultWindow::Present(bool canRetry) {
    const auto inventory = Inventory::Instance();
    inventory->scroll_Items.clear();
    inventory->scroll_LevelUPItems.clear();

    const auto manager = Gamemanager::Instance();
    const bool failed = Hero::Instance()->bTimeFail;
    // Outcome and time are copied now, so a text built again later, in another language say, still
    // tells of this run.
    LocalizedLabel::Follow(*Text_ClearTime, [failed, passed = manager->dungeonTimer->GetPassedTime()] {
        return failed ? LocalizationText::GetText("Game_Fail") : DurationText(passed);
    });
    Text_Gold->SetText(std::to_string(manager->nGoldInDungeon));
    Text_SP->SetText(std::to_string(manager->nSPInDungeon));
    manager->UpdateFotuneText();

    // Of these three, a lost run offers the floor choice alone; a won one offers the next level,
    // and a retry if canRetry allows it.
    NextLevelButton->GetEntity().SetActive(!failed);
    FloorSelectButton->GetEntity().SetActive(failed);
    RetryButton->GetEntity().SetActive(!failed && canRetry);
    // Names shown before this loop would be hidden again, so they have to be switched on after it.
    for (const auto& name : ItemNameNode->Children()) name->SetActive(false);
    Start(OpenProcess());
}

void ResultWindow::Close() {
    Start(CloseProcess());
}

Routine ResultWindow::OpenProcess() {
    ParentNode->SetActive(true);
    EnableButtons(false);
    tween->Open();
    Gamemanager::Instance()->dungeonTimer->HideTimer();
    co_await Seconds(0.4f);

    // nNumStar must not exceed the three entries of Star, as at() throws beyond them. Three stars
    // come at about 0.4, 0.85 and 1.3 seconds, the first figure at 1.5.
    for (int i = 0; i < nNumStar; ++i) {
        if (i > 0) co_await Seconds(0.45f);
        Star.at(i)->GetEntity().SetActive(true);
        Star.at(i)->Play("animation");
        SoundManager::Instance()->PlaySound("Result_Star", false);
    }
    const std::vector<Ref<ui::Text>> figures = StagedTexts();
    for (const auto& figure : figures) {
        co_await Seconds(0.2f);
        figure->GetEntity().SetActive(true);
    }
    EnableButtons(true);
}

Routine ResultWindow::CloseProcess() {
    tween->Close();
    EnableButtons(false);
    co_await Seconds(0.45f);

    for (const auto& star : Star) {
        star->Play("");
        star->GetEntity().SetActive(false);
    }
    for (const auto& figure : StagedTexts()) figure->GetEntity().SetActive(false);
    ParentNode->SetActive(false);
    GetEntity().SetActive(false);
}

void ResultWindow::EnableButtons(bool enabled) {
    for (const auto& button : {LeaderBoardButton, NextLevelButton, FloorSelectButton, RetryButton})
        button->SetEnabled(enabled);
    for (const auto& button : otherButtons) button->SetEnabled(enabled);
}

void ResultWindow::AfterSignIn(std::function<void()> next) {
    host::GamesService& games = host::GamesService::Instance();
    if (games.IsSignedIn()) return next();
    // The answer may come once the window is gone, so the window is checked before next runs; the
    // sign-in is recorded either way.
    games.SignIn([window = Ref(this), next = std::move(next)](bool signedIn) {
        if (!signedIn) return ShowNotice("Message_LoginFail", "Message_GoogleFail");
        GPGSUtil::Instance()->IsAuthenticated = true;
        if (window) next();
    });
}

void ResultWindow::ReportAndShow(std::int64_t score, const std::string& leaderboardId) {
    host::GamesService::Instance().ReportScore(score, leaderboardId, [](bool reported) {
        reported ? host::GamesService::Instance().ShowLeaderboards() : ShowNotice("Notice", "Message_ReportFail");
    });
}

}  // namespace ember
