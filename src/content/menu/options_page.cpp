/*
 * Builds the options page and wires its controls: those that UI_Option works with later are stored
 * in its fields, and changes and clicks call into UI_Option, the manager or a service.
 * AddOptionsPage adds the UI_Option first, because the panels and the coupon dialog write into it
 * as they are built. The three panels stand side by side in the page's body, while the dialog
 * hangs from the menu's window.
 */
#include "content/game_scene/game_scene.h"
#include "content/kit/kit.h"
#include "content/menu/menu_content.h"
#include "game/gamemanager.h"
#include "game/text/languages.h"
#include "game/text/localizer.h"
#include "services/gpgs_util.h"
#include "ui/windows/message_box.h"
#include "ui/windows/ui_option.h"

namespace ember {
namespace {

using namespace kit;

// One row of the loot filters: the caption's key, then for each of the two columns the UI_Option
// field that keeps the checkbox and the method that receives its new state. Pointers to members
// let one loop fill ten different fields.
struct FilterRow {
    const char* key;
    Ref<ui::Toggle> UI_Option::*shows;
    void (UI_Option::*onShow)(bool);
    Ref<ui::Toggle> UI_Option::*takes;
    void (UI_Option::*onTake)(bool);
};

// The order here is the order on screen, in both columns. The key is what the player reads, and
// the members need not share its word: Common_Legendary goes with the Unique fields.
constexpr FilterRow kFilters[] = {
    {"Common_Normal", &UI_Option::CheckBox_DI_Normal, &UI_Option::ToggleNormal, &UI_Option::CheckBox_AE_Normal,
     &UI_Option::ToggleEatNormal},
    {"Common_Rare", &UI_Option::CheckBox_DI_Rare, &UI_Option::ToggleRare, &UI_Option::CheckBox_AE_Rare,
     &UI_Option::ToggleEatRare},
    {"Common_Epic", &UI_Option::CheckBox_DI_Epic, &UI_Option::ToggleEpic, &UI_Option::CheckBox_AE_Epic,
     &UI_Option::ToggleEatEpic},
    {"Common_Legendary", &UI_Option::CheckBox_DI_Unique, &UI_Option::ToggleUnique, &UI_Option::CheckBox_AE_Unique,
     &UI_Option::ToggleEatUnique},
    {"Common_Set", &UI_Option::CheckBox_DI_Set, &UI_Option::ToggleSet, &UI_Option::CheckBox_AE_Set,
     &UI_Option::ToggleEatSet},
};

void AddGamePanel(Entity& parent, UI_Option& options) {
    auto& panel = Panel(parent, "Game").Spacing(4).Grow(1.2f);
    Subheading(panel, "Option_Game");
    auto& filters = Row(panel, "Filters").Spacing(8);
    filters.even = true;
    auto& shown = Well(filters, "Shown").Spacing(0);
    auto& taken = Well(filters, "Taken").Spacing(0);
    Caption(shown, "Option_Game_DropTitle").Align(Anchor::Center).OneLine();
    Caption(taken, "Auto_Eat").Align(Anchor::Center).OneLine();
    // Both wells open with a one-line caption and take one checkbox a pass, so a quality stands at
    // the same height in each.
    for (const FilterRow& filter : kFilters) {
        options.*filter.shows = Checkbox(shown, filter.key).OnChange(options, filter.onShow);
        options.*filter.takes = Checkbox(taken, filter.key).OnChange(options, filter.onTake);
    }
    options.CheckBox_Joystick =
        Checkbox(panel, "Option_Title_FixJoystick").OnChange(options, &UI_Option::ToggleJoystick);
    Caption(panel, "Option_Con_FixJoystick").Align(Anchor::Left);
    options.CheckBox_DmgShow = Checkbox(panel, "Option_DmgShow").OnChange(options, &UI_Option::ToggleDmgShow);
    Caption(panel, "Option_Con_DmgShow").Align(Anchor::Left);
}

void AddSoundAndLanguagePanel(Entity& parent, UI_Option& options) {
    auto& panel = Panel(parent, "Sound").Spacing(6).Grow();
    Subheading(panel, "Option_Sound");
    Caption(panel, "Option_Sound_Music");
    options.musicSlider = Slider(panel, "Music").OnChange(options, &UI_Option::SetMusicVolume);
    Caption(panel, "Option_Sound_Effect");
    options.effectSlider = Slider(panel, "Effects").OnChange(options, &UI_Option::SetEffectVolume);
    Divider(panel);
    Subheading(panel, "Option_Language");
    auto& grid = Grid(panel, "Languages", {104, 52}).Spacing(6);  // as many across as the panel holds
    for (const GameLanguage& language : kLanguages) {
        // No key is passed, since the caption is the language's own name, the same whichever
        // language is in use.
        auto& button = Button(grid, "").Named(std::string(language.code));
        button.GetEntity().Get<ui::Stack>()->Padding(4);
        // Copies the number alone and looks the Localizer up at the click, so the handler holds
        // nothing that belongs to this loop.
        button.OnClick([number = language.number] { Localizer::Instance()->SetLanguage(number); });
        button.Label().Font(kSmallFont).SetText(std::string(language.ownName));
        button.Label().language = language.code;
        // The mark compares codes by itself each frame, so the click above has no other button to
        // unmark.
        MarkWhenCurrent(button, language.code);
    }
}

void AddAccountPanel(Entity& parent, UI_Option& options, Gamemanager& manager) {
    auto& panel = Panel(parent, "Account").Spacing(8).Grow();
    Subheading(panel, "Option_Game_CloudTitle");
    options.loginButton = Button(panel, "Option_Game_Connect").OnClick(options, &UI_Option::Login);
    options.SocialID = Value(panel, "SocialID").Tint(kGold).Align(Anchor::Center).Height(28);
    auto& cloud = ButtonRow(panel);
    options.saveButton = Button(cloud, "Option_Game_Save").OnClick(manager, &Gamemanager::SaveCloudGame);
    // Saving goes straight to the manager, but loading opens a warning first. MessageBox is
    // dereferenced here, so the manager must have it before this page is built.
    options.loadButton =
        Button(cloud, "Option_Game_Load").OnClick(*manager.MessageBox, &UIMessageBox::Open_warningLoad);
    options.loadCaption = Caption(panel, "Option_LoadLocked").Align(Anchor::Center);
    // Starts without text; the fixed height keeps the buttons below in place when a message
    // appears.
    options.loadText = Value(panel, "LoadText").Font(kSmallFont).Tint(kAccent).Align(Anchor::Center).Height(44);
    Caption(panel, "Option_Game_CloudNote").Align(Anchor::Center);
    Spacer(panel);
    Button(panel, "Game_Result_Leader").OnClick([] { GPGSUtil::Instance()->ShowLeaderboardUI(); });
    Button(panel, "Host_Achievements").OnClick([] { GPGSUtil::Instance()->ShowAchievementUI(); });
    Button(panel, "Option_Coupon").OnClick(options, &UI_Option::OpenCouponMenu);
}

void AddCouponMenu(Entity& window, UI_Option& options) {
    auto& shade = Backdrop(window, "CouponMenu").Hidden();
    options.CouponMenu = shade.GetEntity();
    auto& dialog = Dialog(shade, "Panel");
    Heading(dialog, "Option_Coupon");
    Label(dialog, "Option_Coupon_Present").Align(Anchor::Center);
    // Kept as a handle because it is used twice, as a field of the options and as the argument
    // that OK passes to SendCouponText.
    const Ref<ui::TextField> field = TextField(dialog, "Code", "Option_Coupon_Input");
    options.couponField = field;
    auto& buttons = ButtonRow(dialog);
    // Leaving only deactivates the shade, so the same dialog serves the next opening.
    ShowKey(Button(buttons, "Menu_Exit").OnClick(shade.GetEntity(), &Entity::SetActive, false), Key::Back);
    ShowKey(Button(buttons, "OK", Style::Primary).OnClick(options, &UI_Option::SendCouponText, field), Key::Confirm);
}

}  // namespace

void AddOptionsPage(GameScene& scene) {
    Entity& body = scene.menu.options.body;
    auto& options = body.Add<UI_Option>();
    auto& panels = Row(body, "Panels").Spacing(12).Fill();
    AddGamePanel(panels, options);
    AddSoundAndLanguagePanel(panels, options);
    AddAccountPanel(panels, options, scene.manager);
    // The dialog's parent is the window and not the body, so its backdrop is not confined to the
    // page.
    AddCouponMenu(scene.menu.window, options);
    KeyChoice(body).Add(panels);
}

}  // namespace ember
