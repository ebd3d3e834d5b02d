/*
 * Carries settings between the options page and the character record: OnEnable fills the controls,
 * and each toggle writes its flag back and saves at once. Volumes go to SoundManager in decibels
 * instead. The load button depends on the sign-in and on a lock whose end is the record's
 * loadTime; ShowSignIn and ResetLoadButton note what stands in the way in loadNote, and
 * ShowLoadNote puts it into words.
 */
#include "ui/windows/ui_option.h"

#include <fmt/format.h>

#include <chrono>

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/sound/sound_manager.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "items/item_manager.h"
#include "platform/host/games_service.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "services/gpgs_util.h"
#include "services/iap.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

constexpr float kMutedDecibels = -80;
constexpr float kSliderDecibels = 30;

float ToDecibels(float value) {
    // A slider at 1 gives 0 dB and at 0.5 gives -15 dB. Just above 0 it nears -30 dB, and 0 itself
    // drops to -80.
    return value == 0 ? kMutedDecibels : value * kSliderDecibels - kSliderDecibels;
}
float ToSlider(float decibels) {
    // The muted -80 works out at about -1.67 and is clamped, so the slider opens at 0.
    return Clamp01(decibels / kSliderDecibels + 1);
}

// Of the store's product and of the shop's offers.
int64_t LongestCloudLock() {
    int hours = IAP::kCloudLockHours;
    for (const ShopDBClass& row : ItemManager::Instance().ShopDB.database) hours = std::max(hours, row.gives.lockHours);
    return hours * 3600 * Time::kTicksPerSecond;
}

}  // namespace

void UI_Option::OnEnable() {
    if (!MyInfo::Instance().currentCharInfo) return;
    DropItem_Check();
    AutoEat_Check();
    Joystick_Check();
    DmgShow_Check();
    // The volumes outlast the scene, and these sliders do not.
    musicSlider->SetValue(ToSlider(SoundManager::Instance()->fMusicVolume), false);
    effectSlider->SetValue(ToSlider(SoundManager::Instance()->fEffectVolume), false);
    // ResetLoadButton can set the note to Lock but does not clear it, so an old note has to go
    // first.
    loadNote = LoadNote::None;
    ShowLoadNote();
    ResetLoadButton();
}

void UI_Option::OnDisable() {
    CouponMenu->SetActive(false);
}

void UI_Option::DropItem_Check() {
    CheckBox_DI_Normal->SetOn(Record().bEnable_NormalItem, false);
    CheckBox_DI_Rare->SetOn(Record().bEnable_RareItem, false);
    CheckBox_DI_Epic->SetOn(Record().bEnable_EpicItem, false);
    CheckBox_DI_Unique->SetOn(Record().bEnable_UniqueItem, false);
    CheckBox_DI_Set->SetOn(Record().bEnable_SetItem, false);
}

void UI_Option::AutoEat_Check() {
    CheckBox_AE_Normal->SetOn(Record().bAutoEat_NormalItem, false);
    CheckBox_AE_Rare->SetOn(Record().bAutoEat_RareItem, false);
    CheckBox_AE_Epic->SetOn(Record().bAutoEat_EpicItem, false);
    CheckBox_AE_Unique->SetOn(Record().bAutoEat_UniqueItem, false);
    CheckBox_AE_Set->SetOn(Record().bAutoEat_SetItem, false);
}

void UI_Option::Joystick_Check() {
    CheckBox_Joystick->SetOn(Record().bJoystic_Fix, false);
}
void UI_Option::DmgShow_Check() {
    // The record holds the opposite of this box: hidden, not shown.
    CheckBox_DmgShow->SetOn(!Record().bDamgeHide, false);
}

// Serves the loot filters and the auto-eat flags alike, so a change to either refreshes the
// dropped items.
void UI_Option::SetFilter(bool _CharacterInfo::*flag, bool value) {
    Record().*flag = value;
    MyInfo::Instance().Save_currentCharInfo();
    UpdateItemVisable();
}

void UI_Option::ToggleJoystick(bool fixed) {
    Record().bJoystic_Fix = fixed;
    MyInfo::Instance().Save_currentCharInfo();
    Gamemanager::Instance()->Joystick_Fix();
}

void UI_Option::ToggleDmgShow(bool shown) {
    Record().bDamgeHide = !shown;
    MyInfo::Instance().Save_currentCharInfo();
}

void UI_Option::UpdateItemVisable() {
    Gamemanager::Instance()->RefreshDropedItems();
}

void UI_Option::SetMusicVolume(float value) {
    SoundManager::Instance()->SetMusicVolmue(ToDecibels(value));
}
void UI_Option::SetEffectVolume(float value) {
    SoundManager::Instance()->SetEffectVolmue(ToDecibels(value));
}

void UI_Option::Login() {
    // The page may be gone when the answer comes, so the window is tested first; the sign-in state
    // is stored either way.
    host::GamesService::Instance().SignIn([window = Ref(*this)](bool signedIn) {
        GPGSUtil::Instance()->IsAuthenticated = signedIn;
        if (window) window->ShowSignIn(signedIn);
    });
}

void UI_Option::ShowSignIn(bool signedIn) {
    loginButton->interactable = !signedIn;
    // This enables the load button even under a lock, so ResetLoadButton has to run afterwards to
    // disable it again.
    saveButton->interactable = loadButton->interactable = signedIn;
    loadNote = signedIn ? LoadNote::None : LoadNote::SignIn;
    ShowLoadNote();
    if (!signedIn) return Gamemanager::Instance()->MessageBox->Open_Notice("Message_LoginFail", "Message_GoogleFail");
    ResetLoadButton();
    SocialID->SetText(host::GamesService::Instance().UserName());
}

void UI_Option::ResetLoadButton() {
    // A purchase locks the load for a while and an upload stamps its own moment, so a lock that ends later than the
    // longest purchase's lock from now was written before the clock was set back. It ends that long from now instead,
    // not once the clock has come round to that moment again.
    const int64_t now = Time::LocalTicks();
    // If the longest lock were 24 hours, an end three days ahead would be pulled back to 24 hours
    // from now, while one 10 hours ahead would stay.
    if (const int64_t longest = now + LongestCloudLock(); Record().loadTime > longest) {
        Record().loadTime = longest;
        MyInfo::Instance().Save_currentCharInfo();
    }
    // A lock that ends at this very moment counts as over.
    loadButton->interactable = Record().loadTime <= now;
    if (!loadButton->interactable) loadNote = LoadNote::Lock;
    ShowLoadNote();
}

void UI_Option::ShowLoadNote() {
    // The note and the moment are captured by value, so the label does not depend on this window,
    // but a change to either shows only after another call.
    LocalizedLabel::Follow(*loadText, [note = loadNote, until = Record().loadTime]() -> std::string {
        switch (note) {
            case LoadNote::None: return "";
            case LoadNote::SignIn: return LocalizationText::GetText("Option_NeedLogin");
            case LoadNote::Lock: return GetDateTime(until);
        }
        return "";
    });
    if (loadCaption) loadCaption->GetEntity().SetActive(loadNote == LoadNote::Lock);
}

std::string UI_Option::GetDateTime(int64_t LoadTime) {
    using namespace std::chrono;
    // Ticks count from the start of year 1. A value of 90061 seconds is one day, one hour, one
    // minute and one second, so it shows day 02, hour 01 and minute 01; seconds, month and year
    // are left out. No time zone is applied, as the lock is measured against LocalTicks.
    const sys_seconds moment = sys_days(year(1) / January / 1) + seconds(LoadTime / Time::kTicksPerSecond);
    const sys_days day = floor<days>(moment);
    const hh_mm_ss clock(moment - day);
    const auto text = [](const char* key) { return LocalizationText::GetText(key); };
    return fmt::format("{:02}{} {:02}{} {:02}{}  {}", static_cast<unsigned>(year_month_day(day).day()),
                       text("Game_Result_Day"), clock.hours().count(), text("Game_Result_Hour"),
                       clock.minutes().count(), text("Game_Result_Min"), text("Option_LoadTime"));
}

}  // namespace ember
