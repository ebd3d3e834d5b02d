/*
 * Handles reward videos, cloud copies and leaving the game. Each request is started here and
 * finished in a callback, which gives the reward or takes down the loading animation. Both ways of
 * quitting first go through SaveBeforeLeaving, and the one with a cloud copy quits only from
 * SaveQuitDelegate, after the upload.
 */
#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/pause.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "items/boost_manager.h"
#include "items/inventory.h"
#include "platform/host/games_service.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/control.h"
#include "services/gpgs_util.h"
#include "services/reward_video.h"
#include "ui/windows/guardian_menu.h"
#include "ui/windows/loading_animation.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

constexpr int kBoostAdPosition = -1;
constexpr int kFreeGoldAdPosition = -6;
constexpr int kFreeGold = 4000;

// Signs in first when needed, then saves to the cloud, or restores from it if restore is true. The
// loading animation stays up until done takes it down. A refused sign-in never reaches done, so
// the animation is hidden here instead, and a save-and-quit leaves the game open.
void ExchangeWithCloud(bool restore, std::function<void()> done) {
    ShowLoadingAnimation(true);
    if (GPGSUtil::Instance()->IsAuthenticated) return GPGSUtil::Instance()->SaveRestore(restore, std::move(done), true);

    host::GamesService::Instance().SignIn([restore, done = std::move(done)](bool signedIn) {
        GPGSUtil::Instance()->IsAuthenticated = signedIn;
        signedIn ? GPGSUtil::Instance()->SaveRestore(restore, done, true) : ShowLoadingAnimation(false);
    });
}

}  // namespace

void Gamemanager::FreeGoldAd_Button(Entity& go) {
    // Remembered because the video's result arrives later and carries only a bool; the callback
    // hides this button once the gold is earned.
    FreeGoldAd_ButtonObject = go;
    OfferRewardVideo(kFreeGoldAdPosition, ui::Call(*this, &Gamemanager::FreeGoldAd_ButtonCall));
}

void Gamemanager::FreeGoldAd_ButtonCall(bool result) {
    if (!result || !FreeGoldAd_ButtonObject) return;
    FreeGoldAd_ButtonObject->SetActive(false);
    const auto gold = std::make_shared<Item_Gold>(kFreeGold);
    Inventory::Instance()->AddItem(gold, true);
    PlayUISound("BuyItem");
    Inventory::Instance()->ShowScrollItem(gold);
    UpdateFotuneText();
}

void Gamemanager::ClickBuyBoostPack() {
    // Only a note for later: BeginPlay reads and clears it once the level has started, then opens
    // the boost shop in the menu.
    bClickBuyBoostPack = true;
    LoadEndAndContinue();
}

void Gamemanager::ShowBoostAD() {
    LogClick("Ad2xBoostPack");
    OfferRewardVideo(kBoostAdPosition, ui::Call(*this, &Gamemanager::_ShowBoostADCall));
}

void Gamemanager::_ShowBoostADCall(bool result) {
    if (result) BoostManager::Instance()->AddRandomBoost();
}

void Gamemanager::SaveCloudGame() {
    ExchangeWithCloud(false, LoadSaveDelegate);
}

void Gamemanager::LoadCloudGame() {
    ExchangeWithCloud(true, LoadSaveDelegate);
}

void Gamemanager::LoadSaveDelegate() {
    ShowLoadingAnimation(false);
}

// A copy that was not made keeps the game open under its notice, rather than quitting as if it had been.
void Gamemanager::SaveQuitDelegate() {
    ShowLoadingAnimation(false);
    if (GPGSUtil::Instance()->uploaded) World::Current().Quit();
}

void Gamemanager::GetLeatherList() {
    GPGSUtil::Instance()->GetLeaderboardData();
}

void Gamemanager::OpenQuitDialog() {
    PausePlay();
    // Each opening of the dialog starts afresh, so a failing save is announced again before a quit
    // goes through.
    toldQuitUnsaved = false;
    quitDialog->SetActive(true);
}

void Gamemanager::CancelQuitGame() {
    quitDialog->SetActive(false);
    ResumePlay();
}

void Gamemanager::QuitGame() {
    if (SaveBeforeLeaving()) World::Current().Quit();
}

void Gamemanager::SaveQuitGame() {
    if (SaveBeforeLeaving()) ExchangeWithCloud(false, SaveQuitDelegate);
}

// A quit that cannot save says so under the dialog, even to a player told of the failing saves long before, and
// leaves without the save only when asked again.
bool Gamemanager::SaveBeforeLeaving() {
    // Delivered before the save, so that the save is taken after the enchant has been handed over.
    if (guardian) guardian->DeliverEnchant();
    // The flag is touched only when the save fails. The first failure finds it false, sets it and
    // shows the notice; the second finds it true and lets the player leave.
    if (MyInfo::Instance().Save_currentCharInfo() || std::exchange(toldQuitUnsaved, true)) return true;
    MessageBox->Open_Notice("Notice", "Message_SaveWriteFail");
    return false;
}

}  // namespace ember
