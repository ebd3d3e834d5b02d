/*
 * Lays out the mercenary screens and connects them to their logic: the roster page, the wave
 * party's places, the window for a new mercenary and the porter's page. Slots and places are made
 * once in fixed numbers, and the mercenary cells refer to the details window that a tap opens;
 * that window's buttons act on the same uMercTooltip. The builders share AddCell and AddDetails,
 * and callers bind what differs. Existing parts of the scene are used without checks, so the wave
 * window, the shop and the message box have to be there first.
 */
#include "allies/merc_slots.h"
#include "allies/merc_tooltip.h"
#include "allies/mercenary.h"
#include "allies/mercenary_shop.h"
#include "allies/open_merc_window.h"
#include "allies/porter_bag.h"
#include "content/allies/allies_content.h"
#include "content/game_scene/game_scene.h"
#include "content/items/item_cells.h"
#include "content/kit/kit.h"
#include "game/game_mode.h"
#include "game/gamemanager.h"
#include "items/inventory.h"
#include "platform/scene/play_hold.h"
#include "platform/ui/model_view.h"
#include "ui/windows/message_box.h"
#include "ui/windows/wave_mode.h"

namespace ember {
namespace {

using namespace kit;

constexpr int kRosterSlots = 20;
constexpr int kPorterSlots = 30;
constexpr float kRosterCell = 116, kWaveCell = 96;
// The level at which each party place opens, by index. If kPartySlots grew, the added places would
// read 0 until a level is given here.
constexpr int kUnlockLevels[Mercenary::kPartySlots] = {1, 50, 100, 200};

ui::Stack& AddStars(Entity& parent, float size) {
    auto& strip = Row(parent, "Stars").Spacing(0);
    for (int i = 0; i < 7; ++i) Picture(strip, "Star", "star-empty", Vec2(size));
    strip.GetEntity().Add<StarStrip>();
    return strip;
}

// Makes the parts that the roster's and the wave party's cells share. Icon, stars and shade start
// hidden, so a fresh cell shows an empty frame.
template <class Cell>
Cell& AddCell(Entity& parent, float size, uMercTooltip& details) {
    auto& frame = Picture(parent, "Slot", "slot", Vec2(size));
    auto& cell = frame.GetEntity().Add<Cell>();
    cell.toolTip = details;
    cell.iconGraphic = Icon(frame, "", size * 0.62f).At(Anchor::Center, {0, 2}).Hidden();
    // Seven stars share the cell's width less 12: about 14.9 each in a cell of 116, and 12 in one
    // of 96.
    cell.StarGradeRoot = AddStars(frame, (size - 12) / 7).At(Anchor::Bottom, {0, 6}).Hidden().GetEntity();
    cell.StarGradeImage = cell.StarGradeRoot->template Get<StarStrip>();
    auto& shade = Picture(frame, "NeedCure", "").Fill(4).Tint({0.25f, 0, 0, 0.7f}).Hidden();
    // The remaining time is a child of the shade, so showing or hiding the shade takes it along.
    cell.NeedCure = shade.GetEntity();
    cell.CureRemainTime = HudValue(shade, "CureRemainTime").Font(kSmallFont).Align(Anchor::Center).Fill();
    return cell;
}

// The roster and the wave list use the same slots and differ in cell size, details window and the
// method that a tap calls.
void AddListSlots(Entity& grid, float size, uMercTooltip& details, void (UIMercSlot::*onTap)()) {
    for (int i = 0; i < kRosterSlots; ++i) {
        auto& slot = AddCell<UIMercSlot>(grid, size, details);
        Tappable(slot.GetEntity()).OnClick(slot, onTap);
        slot.ButtonText = Localized(HudValue(slot.GetEntity(), "Party"), "Merc_UI_InParty")
                              .Font(kSmallFont)
                              .Tint(kGood)
                              .OneLine()
                              .Align(Anchor::Center)
                              .Across(Anchor::Top, 4, -2)
                              .Height(22)
                              .Hidden();
    }
}

// Fills `host` with the details panel, and gives the row for its buttons.
ui::Stack& AddDetails(Entity& host, uMercTooltip& details) {
    auto& panel = Dialog(host, "Panel", 560).Spacing(10);
    auto& head = Row(panel, "Head").Spacing(16);
    details.icon = Icon(Picture(head, "Frame", "slot", Vec2(96)), "", 72).At(Anchor::Center);
    auto& title = Column(head, "Title").Spacing(4).Align(Anchor::Left).Grow();
    details.tooltipHeaderText = Value(title, "Name").Face(Typeface::Heading).Font(30).Align(Anchor::Left).OneLine();
    details.StarImage = AddStars(title, 26).Align(Anchor::Left).GetEntity().Get<StarStrip>();
    details.EquipText = Label(title, "Merc_UI_InParty").Font(kSmallFont).Tint(kGood).Align(Anchor::Left).Hidden();
    details.GradeText =
        Value(head, "Grade").Face(Typeface::Heading).Font(60).Tint(kGold).Align(Anchor::Center).Size({72, 88});
    details.WeaponText = Value(panel, "Weapon").Align(Anchor::Left);
    details.ArmorText = Value(panel, "Armor").Align(Anchor::Left);
    details.Optionscrollbar = ScrollList(Well(panel, "Options", {0, 268}).Padding(10), "Lines");
    for (int i = 0; i < uMercTooltip::kOptionLines; ++i)
        details.textOptions.emplace_back(
            Value(details.Optionscrollbar->Content(), "Line").Font(18).Align(Anchor::Left));
    return ButtonRow(panel);
}

// References to parts that the scene's entities own, returned so that the caller can add buttons
// and bind the party button.
struct DetailsWindow {
    uMercTooltip& details;
    ui::Stack& buttons;
    ui::Button& party;
};

DetailsWindow AddDetailsWindow(Entity& parent, std::string name) {
    Entity& shade = Backdrop(parent, std::move(name)).Hidden();
    auto& details = shade.Add<uMercTooltip>();
    auto& buttons = AddDetails(shade, details);
    ShowKey(Button(buttons, "Menu_Exit").OnClick(details, &uMercTooltip::Hide), Key::Back);
    // Has no caption and no action yet: its label is handed to the tooltip as the text to fill,
    // and each caller binds its own action.
    auto& party = Button(buttons, "", Style::Primary).Named("Party");
    ShowKey(party, Key::Confirm);
    details.EquipButtonText = party.Label();
    KeyChoice(shade).Add(party).Add(buttons);
    return {details, buttons, party};
}

// Stacks four layers in one place: the model's stage, the empty notice, the lock and the shade of
// a fallen mercenary. The stage, the lock and the shade start hidden, so a new place reads as
// empty.
void AddPartySlot(Entity& grid, Mercenary& roster, int index) {
    auto& slot = Picture(grid, "Place", "well");
    auto& view = slot.GetEntity().Add<ui::ModelView>();
    view.unitsPerMetre = Mercenary::kPreviewScale;
    view.Stage("MercModel").SetActive(false);
    auto& empty = Column(slot, "Empty").Fill(12);
    Icon(empty, "person:steel", 72).Tint(kWhite.WithAlpha(0.3f));
    Caption(empty, "Merc_UI_Empty").Align(Anchor::Center);
    auto& lock = Column(slot, "LockBtn").Fill(12).Hidden();
    Icon(lock, "padlock:steel", 64);
    Caption(lock, "Merc_UI_OpensAt").Align(Anchor::Center);
    HeadingValue(lock, "Level", std::to_string(kUnlockLevels[index])).Font(28);

    auto& fallen = Picture(slot, "NeedCure", "").Fill(4).Tint({0.25f, 0, 0, 0.6f}).Hidden();
    Icon(fallen, "hourglass:bone", 44).At(Anchor::Top, {0, -28});
    HudValue(fallen, "Sec").Font(40).At(Anchor::Center, {0, 8});
    auto& cure = Button(fallen, "Merc_UI_Cure", Style::Positive).Across(Anchor::Bottom, 10, 10).Height(48);
    // The index is bound to the click, so each button calls CureMerc for its own place.
    Amount(cure.OnClick(roster, &Mercenary::CureMerc, index), "Price", "gold", 24)
        .SetText(std::to_string(Mercenary::kCurePrice));
}

void AddRosterPage(GameScene& scene) {
    Entity& page = scene.menu.mercenaries.body;
    page.Add<UI_Mercenary>();
    auto& roster = page.Add<Mercenary>();
    auto& panels = Row(page, "Panels").Spacing(12).Fill();
    auto& party = Panel(panels, "Party").Width(512).Padding(20);
    Subheading(party, "Merc_UI_Party");
    // AddPartySlot needs this grid as its parent, so it is set before the loop.
    roster.EnableMercList = Grid(party, "Places", {228, 248}, 2).GetEntity();
    for (int i = 0; i < Mercenary::kPartySlots; ++i) AddPartySlot(*roster.EnableMercList, roster, i);

    const auto [details, buttons, join] = AddDetailsWindow(scene.menu.window, "MercDetails");
    join.OnClick(details, &uMercTooltip::Equip);
    // Dismissal takes two steps: the button below only opens this question, and confirming it
    // calls DeleteItem.
    Entity& question = AddConfirmation(scene.menu.window, "ConfirmDismissal", "Merc_UI_AskDismiss", "Merc_UI_Dismiss",
                                       ui::Call(details, &uMercTooltip::DeleteItem));
    // Index 1 puts the button between the exit button and the party button, which AddDetailsWindow
    // has added already.
    Button(buttons, "Merc_UI_Dismiss", Style::Danger)
        .OnClick(question, &Entity::SetActive, true)
        .GetEntity()
        .SetSiblingIndex(1);

    auto& list = Panel(panels, "Roster").Padding(20).Grow();
    Subheading(list, "Merc_UI_Roster");
    Caption(list, "Merc_UI_Hint").Align(Anchor::Center).OneLine();
    roster.ItemGrid = ScrollGrid(list, "List", Vec2(kRosterCell)).Content();
    AddListSlots(*roster.ItemGrid, kRosterCell, details, &UIMercSlot::ShowToolTip);
    KeyChoice(page).Add(*roster.ItemGrid).Add(page);
}

void AddWaveParty(GameScene& scene, WaveMode& window) {
    // The list's window binds Equip_UnEquip_WaveMerc and the places' window binds UnEquipWaveMerc,
    // so each needs a party button of its own. In both, the reload is bound after the change to
    // the party.
    const DetailsWindow fromList = AddDetailsWindow(scene.windows, "WaveListDetails");
    fromList.party.OnClick(fromList.details, &uMercTooltip::Equip_UnEquip_WaveMerc)
        .OnClick(window, &WaveMode::ReloadMercSlot);
    AddListSlots(*window.MercItemGrid, kWaveCell, fromList.details, &UIMercSlot::ShowToolTipWave);

    const DetailsWindow fromPlace = AddDetailsWindow(scene.windows, "WavePlaceDetails");
    fromPlace.party.OnClick(fromPlace.details, &uMercTooltip::UnEquipWaveMerc)
        .OnClick(fromPlace.details, &uMercTooltip::Hide)
        .OnClick(window, &WaveMode::ReloadContent);
    // The one list serves all the places. It starts hidden, and each place keeps a reference to it
    // for its plus button.
    const Ref<Entity> list = window.GetEntity().Find("Panel/Roster");
    list->SetActive(false);
    for (int i = 0; i < kWavePartySize; ++i) {
        auto& place = AddCell<UIWaveMercSlot>(*window.GetEntity().Find("Panel/Party"), kWaveCell, fromPlace.details);
        Tappable(place.GetEntity()).OnClick(place, &UIWaveMercSlot::ShowToolTip);
        place.AddButton = IconButton(place.GetEntity(), "Add", "plus")
                              .At(Anchor::Center)
                              .OnClick(place, &UIWaveMercSlot::ShowMyMercList)
                              .GetEntity();
        place.MyMercWindow = list;
        // Appended in the order in which the places are laid out.
        window.slot_waveMercs.emplace_back(place);
    }
}

void AddPresentation(GameScene& scene) {
    Entity& shade = Backdrop(scene.windows, "OpenMercWindow").Hidden();
    auto& window = shade.Add<OpenMercWindow>();
    shade.Add<PlayHold>();  // as the new-item window's
    window.BackRay = Rays(shade, "BackRay", 1100);
    Entity& content = Area(shade, "Content");
    // Here the tooltip sits on the content and not on the shade, which carries the window's own
    // component and the hold.
    window.contentWindow = content.Add<uMercTooltip>();
    auto& ok = Button(AddDetails(content, *window.contentWindow), "OK", Style::Primary)
                   .OnClick(window, &OpenMercWindow::Close)
                   .OnClick(*scene.menu.shop.body.GetInChildren<MercenaryShop>(true), &MercenaryShop::MarkSoldOut);
    ShowKey(ok, Key::Confirm);
    // Both keys press the same button, so leaving by Back also reaches MarkSoldOut.
    ok.secondKey = Key::Back;
    scene.manager.MessageBox->openMercWindow = window;
}

}  // namespace

void AddMercenaryWindows(GameScene& scene, WaveMode& waveWindow) {
    AddRosterPage(scene);
    AddWaveParty(scene, waveWindow);
    AddPresentation(scene);
}

Entity& AddPorterPage(GameScene& scene, Inventory& inventory) {
    constexpr float kCell = 70;
    Entity& page = Area(scene.menu.inventory.body, "PorterBag").Hidden();
    auto& bag = page.Add<PorterBag>();
    // The inventory gets a reference to the bag; the page itself hangs under the inventory's body
    // and starts hidden.
    inventory.porterBag = bag;
    auto& panel =
        Panel(Row(page, "Side").Align(Anchor::Left).Fill(), "Panel").Width(kEquipmentPanelWidth).Padding(20).Spacing(6);
    Heading(panel, "PorterBag");
    Caption(panel, "Porter_Hint").Align(Anchor::Center);
    bag.ListView = ScrollGrid(panel, "List", Vec2(kCell));
    // The cells belong in the scrolled content, not in the view itself.
    bag.ItemGrid = bag.ListView->Content();
    for (int i = 0; i < kPorterSlots; ++i) AddItemCell<UIPorterSlot>(*bag.ItemGrid, kCell);
    // Leaving only switches the page off; its cells stay for the next time.
    bag.CancelButton = Button(panel, "Menu_Exit").OnClick(page, &Entity::SetActive, false);
    ShowKey(*bag.CancelButton, Key::Back);
    return page;
}

}  // namespace ember
