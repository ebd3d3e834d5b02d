/*
 * Draws three contact sheets: the widgets of the kit, the drawn sprites by name, and a text sample
 * in each language. Each sheet builds a canvas of its own over a plain ground, fills it and passes
 * it to Shoot, which takes the picture and destroys the canvas. The Listed constants at the end
 * enter the sheets in the registry under the names they are asked for by.
 */
#include "content/kit/kit.h"
#include "dev/registry.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "platform/ui/draw/sprite_book.h"

namespace ember {
namespace {

using namespace kit;

// The canvas belongs to the sheet that asked for it until Shoot destroys it, so each call needs a
// matching Shoot.
Entity& BlankScreen() {
    Entity& canvas = Entity::Create("Sheet");
    Overlay(canvas);
    Picture(canvas, "Ground", "").Fill().Tint(Color::Hex(0x3a342e));
    return canvas;
}

// Lets play run on before the picture, so that the new widgets have been through some frames when
// they are captured. The canvas is gone on return: call this last, and use no reference into it
// afterwards.
void Shoot(Driver& driver, Entity& canvas, const std::string& path) {
    driver.Wait(1);
    driver.Shot(path);
    canvas.DestroyNow();
}

// Fills the panel with one of each common control, in different states: a tab and a checkbox
// switched on beside others left as built, and a button that can't be pressed.
void AddControls(Entity& panel) {
    Heading(panel, "Menu_Skill");
    auto& tabs = Row(panel);
    Tab(tabs, "Menu_Inve", "knapsack:leather").SetOn(true);
    Tab(tabs, "Menu_Shop", "two-coins:gold");
    Tab(tabs, "Menu_Setting", "cog:steel");
    auto& buttons = ButtonRow(panel);
    Button(buttons, "Common_Cancel");
    ShowKey(Button(buttons, "OK", Style::Primary), Key::Confirm);
    Icon(Button(buttons, "Menu_Shop", Style::Positive), "gold", 28);
    Button(buttons, "Menu_Exit", Style::Danger).interactable = false;
    auto& settings = Row(panel).Spacing(24);
    Checkbox(settings, "Menu_Merc").SetOn(true);
    Checkbox(settings, "Menu_Skill");
    Slider(settings, "Slider").Grow().SetValue(0.6f);
    TextField(panel, "Field", "Menu_Setting");
    auto& cells = ScrollGrid(Well(panel, "Well").Grow(), "Cells", Vec2(kSlotSize));
    // Five items with their frame colours, then one entry that stands for an empty cell.
    const std::pair<const char*, Color> things[] = {{"broadsword:steel", kWhite},  {"crystal-wand:frost", kMana},
                                                    {"breastplate:bronze", kGold}, {"health-potion:blood", kAccent},
                                                    {"fireball:fire", kGood},      {"", kWhite}};
    for (int i = 0; i < 30; ++i) {
        // The index stops at the last entry: cell 3 takes things[3], while cells 5 to 29 share
        // things[5]. That gives five filled cells and 25 empty ones.
        const auto& [icon, rarity] = things[std::min(i, 5)];
        auto& slot = Slot<ui::Slot>(cells.Content(), "Slot");
        slot.iconGraphic->sprite = icon;
        // An empty cell keeps its picture and frame but has both switched off, the frame by the
        // same test below.
        slot.iconGraphic->GetEntity().SetActive(i < 5);
        RarityFrame(slot, "Rarity").Tint(rarity).GetEntity().SetActive(i < 5);
    }
}

void KitSheet(Driver& driver, const std::string& folder) {
    Entity& canvas = BlankScreen();
    auto& panel = Panel(canvas, "Controls", {700, 660}).At(Anchor::Left, {30, 0}).Spacing(12);
    AddControls(panel);
    CloseButton(panel);

    auto& dialog = Dialog(canvas, "Dialog", 480).At(Anchor::TopRight, {-30, -30});
    Heading(dialog, "Notice");
    // Tries the text's markup: a size nested in a colour, a line long enough to wrap, and at the
    // end a tag that is never closed, followed by a byte that no valid UTF-8 contains.
    Value(dialog, "Rich",
          "Plain, <b>bold</b>, <color=#ff9a2e>coloured and <size=28>larger</size></color> text wraps at the edge. "
          "<color=broken \xff");
    StatRow(Card(dialog, "Card"), "Menu_Skill").SetText("1,250");
    auto& wallet = Row(dialog).Spacing(24);
    for (const char* currency : {"gold", "gem", "ruby"}) Amount(wallet, currency, currency).SetText("12,400");
    Bar(dialog, "Health", kHealth, {0, 24}).fill = 0.7f;

    auto& stick = Stick(Group(canvas, "Corner", {520, 400}).At(Anchor::BottomRight));
    stick.home = {120, 150};
    stick.SetFixed(true);
    auto& skill = RoundButton(canvas, "Skill", "whirlwind:frost", 88).At(Anchor::BottomRight, {-170, 60});
    // A dark disc over the skill's icon, filled to 62 percent, shows a cooldown caught midway. It
    // is a child of the button, so it moves with it.
    Picture(skill, "Cooldown", "disc")
        .Fill(6)
        .Tint(kBlack.WithAlpha(0.6f))
        .Drawn(ui::Image::Mode::FillAnticlockwise)
        .fill = 0.62f;
    ShowKey(skill, Key::Skill2);
    ShowKey(RoundButton(canvas, "Attack", "broadsword:steel", 128).At(Anchor::BottomRight, {-30, 40}), Key::Attack);
    Star(canvas, "Star").At(Anchor::BottomRight, {-100, 200}).Play("animation");
    Shoot(driver, canvas, folder + "/kit.png");
}

void SpriteSheet(Driver& driver, const std::string& folder) {
    Entity& canvas = BlankScreen();
    auto& grid = Grid(canvas, "Sprites", {116, 108}).Fill(16);
    // The cells follow the book's own list, so a newly drawn sprite turns up here without a change
    // to this sheet.
    for (const std::string& name : ui::SpriteBook::Shared().DrawnNames()) {
        auto& cell = Column(grid);
        Picture(cell, "Picture", name, {96, 72});
        Value(cell, "Name", name).Font(13).OneLine();
    }
    Shoot(driver, canvas, folder + "/sprites.png");
}

void LanguageSheet(Driver& driver, const std::string& folder) {
    Entity& canvas = BlankScreen();
    auto& grid = Grid(Panel(canvas, "Languages").Fill(12), "Grid", {396, 156}).Grow();
    for (const GameLanguage& language : kLanguages) {
        // The language has to be set before the texts are fetched, since GetText is given only a
        // key. Each label is also told its language, because the shared setting has moved on to
        // the last one by the time of the shot.
        LocalizationText::SetLanguage(language.code);
        auto& card = Card(grid, std::string(language.code)).Spacing(2);
        HeadingValue(card, "Name",
                     std::string(language.ownName) + " · " + LocalizationText::GetText("Game_Tuto_Movement"))
            .Font(24)
            .language = language.code;
        Value(card, "Sample", WithKeyCaps(LocalizationText::GetText("Game_Tuto_ConMovement")))
            .Font(18)
            .Grow()
            .language = language.code;
    }
    Shoot(driver, canvas, folder + "/languages.png");
}

const Listed<Sheet> kKitSheet{{"kit", KitSheet}};
const Listed<Sheet> kSpriteSheet{{"sprites", SpriteSheet}};
const Listed<Sheet> kLanguageSheet{{"languages", LanguageSheet}};

}  // namespace
}  // namespace ember
