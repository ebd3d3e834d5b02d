#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/record/character_info.h"
#include "platform/scene/component.h"
#include "platform/ui/forward.h"

namespace ember {

// The options page: loot filters, stick, damage numbers, volumes, the cloud copy and coupons.
class UI_Option : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // These set the toggles from the record.
    void DropItem_Check();
    void AutoEat_Check();
    void Joystick_Check();
    void DmgShow_Check();

    void ToggleNormal(bool shown) { SetFilter(&_CharacterInfo::bEnable_NormalItem, shown); }
    void ToggleRare(bool shown) { SetFilter(&_CharacterInfo::bEnable_RareItem, shown); }
    void ToggleEpic(bool shown) { SetFilter(&_CharacterInfo::bEnable_EpicItem, shown); }
    void ToggleUnique(bool shown) { SetFilter(&_CharacterInfo::bEnable_UniqueItem, shown); }
    void ToggleSet(bool shown) { SetFilter(&_CharacterInfo::bEnable_SetItem, shown); }
    void ToggleEatNormal(bool taken) { SetFilter(&_CharacterInfo::bAutoEat_NormalItem, taken); }
    void ToggleEatRare(bool taken) { SetFilter(&_CharacterInfo::bAutoEat_RareItem, taken); }
    void ToggleEatEpic(bool taken) { SetFilter(&_CharacterInfo::bAutoEat_EpicItem, taken); }
    void ToggleEatUnique(bool taken) { SetFilter(&_CharacterInfo::bAutoEat_UniqueItem, taken); }
    void ToggleEatSet(bool taken) { SetFilter(&_CharacterInfo::bAutoEat_SetItem, taken); }
    void ToggleJoystick(bool fixed);
    void ToggleDmgShow(bool shown);
    void UpdateItemVisable();

    // From a slider's 0 to 1.
    void SetMusicVolume(float value);
    void SetEffectVolume(float value);

    void Login();
    void ResetLoadButton();
    // When the cloud copy may be loaded again, for the player.
    static std::string GetDateTime(int64_t LoadTime);

    // ui_option_coupons.cpp
    void OpenCouponMenu();
    void SendCouponText(Ref<ui::TextField> textCoupon);
    // None stands for a request that failed.
    void RedeemCoupon(bool onePerAccount, const std::optional<std::string>& reply);
    static void TempWing();

    Ref<ui::Toggle> CheckBox_DI_Normal, CheckBox_DI_Rare, CheckBox_DI_Epic, CheckBox_DI_Unique, CheckBox_DI_Set;
    Ref<ui::Toggle> CheckBox_AE_Normal, CheckBox_AE_Rare, CheckBox_AE_Epic, CheckBox_AE_Unique, CheckBox_AE_Set;
    Ref<ui::Toggle> CheckBox_Joystick, CheckBox_DmgShow;
    Ref<ui::Slider> musicSlider, effectSlider;
    Ref<ui::Button> loginButton, saveButton, loadButton;
    Ref<ui::Text> loadText, SocialID;
    // Shown above `loadText` while the lock lasts, so that the moment reads as the lock's end.
    Ref<ui::Text> loadCaption;
    Ref<Entity> CouponMenu;
    // Takes the keys as the window opens, so that a code can be typed without a tap on the field first.
    Ref<ui::TextField> couponField;
    int nNumCoupon = 0;

private:
    void SetFilter(bool _CharacterInfo::*flag, bool value);
    void ShowSignIn(bool signedIn);
    void ShowLoadNote();

    // What `loadText` shows.
    enum class LoadNote { None, SignIn, Lock };
    LoadNote loadNote = LoadNote::None;
};

}  // namespace ember
