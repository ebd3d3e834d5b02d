/*
 * Builds the altar's screen: a menu with two enchanting dialogs beside it, one for weapons and one
 * for armour. A menu entry hides the menu and opens its dialog, and Cancel does the reverse, so
 * the two take turns. Both dialogs come from one template and differ in window class, title and
 * scroll icon. The window component is added first, because its rules supply the positions from
 * which the scrolls are laid out.
 */
#include "content/game_scene/game_scene.h"
#include "content/items/items_content.h"
#include "content/kit/kit.h"
#include "game/gamemanager.h"
#include "items/enchant_window.h"
#include "platform/audio/sound_source.h"
#include "platform/ui/key_player.h"

namespace ember {
namespace {

using namespace kit;

ui::KeyPlayer& AddPlayer(Entity& object) {
    auto& player = object.Add<ui::KeyPlayer>();
    player.set = "enchant";
    return player;
}

Entity& AddSound(Entity& parent, const char* clip) {
    return AddOneShotSound(parent, clip, clip, Channel::Interface);
}

// Fills the window's scrolls, flash and moving sounds. It reads window.rules at once, so the
// positions and the destination must be set by the time the component has been added.
void AddScrolls(Entity& dialog, EnchantWindow& window, const Sprite& scrollIcon) {
    auto& table = Well(dialog, "Table", {0, 260});
    // The scrolls' places are measured from here.
    Entity& origin = Group(table, "Origin", Vec2(1)).At(Anchor::Center, {0, -70});
    // The offset of 70 cancels the origin's -70, which leaves the circle centred on the table.
    Rays(origin, "Circle", 250).At(Anchor::Center, {0, 70}).Tint(kAccent.WithAlpha(0.16f));
    // One scroll per position, pushed in the same order, so index i in window.scrolls belongs to
    // rules.positions[i].
    for (const Vec2& position : window.rules.positions) {
        Entity& place = Group(origin, "Scroll", Vec2(64)).At(Anchor::Center, position);
        // The glow is active from the start but has alpha 0, so it stays unseen until its alpha is
        // raised.
        Picture(place, "Glow", "glow", Vec2(130)).Tint(kGold).Additive().GetRect().alpha = 0;
        window.scrolls.push_back(
            {Icon(place, scrollIcon, 60), place, AddPlayer(place), AddSound(window.GetEntity(), "Enchant_Scroll")});
    }
    // A child of the same origin as the scrolls, so rules.dest is measured in the same coordinates
    // as their positions.
    Entity& flash = Group(origin, "Flash", Vec2(1)).At(Anchor::Center, window.rules.dest).Hidden();
    Picture(flash, "Burst", "rays", Vec2(300)).Tint(kGold).Additive();
    Picture(flash, "Glow", "glow", Vec2(300)).Additive();
    // The animation is tied to enabling: activating the hidden flash is what plays it.
    AddPlayer(flash).playsOnEnable = "flash";
    flash.Add<SoundSource>("Enchant_Flash", Channel::Interface);
    window.effect_Inchant = flash;
    // Two sources carry the same clip, so one can start while the other is still sounding.
    window.MoveSound = AddSound(window.GetEntity(), "Enchant_Move");
    window.MoveSound2 = AddSound(window.GetEntity(), "Enchant_Move");
}

// The window, and the entry of the menu that gives way to it.
template <class Window>
void AddEnchanting(Entity& altar, Entity& menu, const std::string& titleKey, const Sprite& scrollIcon) {
    auto& dialog = Dialog(altar, titleKey, 560).Spacing(10).Hidden();
    // Created as the concrete class but handled through its base from here on, which lets
    // AddScrolls and the button handlers serve both kinds.
    EnchantWindow& window = dialog.GetEntity().Add<Window>();
    Heading(dialog, titleKey);
    AddScrolls(dialog, window, scrollIcon);
    window.message = Value(dialog, "Message").Align(Anchor::Center).Height(56);
    auto& offering = Row(dialog, "Offering").Spacing(16);
    Caption(offering, "Game_Enchant_Offering").Font(kBodyFont);
    window.text_Price = Amount(offering, "Price", "gold");
    auto& row = ButtonRow(dialog);
    auto& cancel = Button(row, "Common_Cancel")
                       .OnClick(dialog.GetEntity(), &Entity::SetActive, false)
                       .OnClick(menu, &Entity::SetActive, true);
    ShowKey(cancel, Key::Back);
    auto& enchant = Button(row, "Game_Enchant_Enchan", Style::Primary).OnClick(window, &EnchantWindow::GoInchant);
    ShowKey(enchant, Key::Confirm);
    window.button_Cancel = cancel;
    window.button_GoEnchant = enchant;
    KeyChoice(dialog).Add(enchant).Add(row);

    auto& entry = Button(menu, titleKey)
                      .Height(76)
                      .OnClick(menu, &Entity::SetActive, false)
                      .OnClick(window, &EnchantWindow::Open);
    // The icon is created after the button, so it is moved to the front of the button's children.
    Icon(entry, scrollIcon, 48).GetEntity().SetSiblingIndex(0);
}

}  // namespace

void AddAltarMenu(GameScene& scene) {
    auto& shade = Backdrop(scene.windows, "Altar").Hidden();
    Entity& altar = Area(shade, "GuardianMenu").Hidden();
    scene.manager.guardianMenu = altar;
    auto& menu = Dialog(altar, "Menu", 520);
    Heading(menu, "Game_Enchant_Guardian");
    Caption(menu, "Game_Enchant_Hint").Font(18).Align(Anchor::Center);
    // Each call also appends an entry to the menu, so the order of the calls is the order of the
    // buttons: weapon, armour, exit.
    AddEnchanting<Enchant_Weapon>(altar, menu, "Game_Enchant_SetWeaponEnc", "scroll-unfurled:fire");
    AddEnchanting<Enchant_Armor>(altar, menu, "Game_Enchant_SetArmorEnchant", "tied-scroll:frost");
    // Shares Key::Back with the dialogs' Cancel. The menu is hidden while a dialog opened from it
    // is up, so the two buttons are not shown together.
    ShowKey(Button(menu, "Menu_Exit").OnClick(scene.manager, &Gamemanager::CloseGuardianMenu), Key::Back);
    KeyChoice(menu).Add(menu);
}

}  // namespace ember
