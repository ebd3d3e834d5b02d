#include <algorithm>

#include "content/game_scene/game_scene.h"
#include "content/items/item_cells.h"
#include "content/items/items_content.h"
#include "content/kit/legible.h"
#include "game/gamemanager.h"
#include "items/inventory.h"
#include "items/item_tooltip.h"
#include "items/open_item_window.h"
#include "items/relic_tooltip.h"
#include "platform/scene/play_hold.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

using namespace kit;

constexpr Vec2 kPanelSize{500, 640};
// Leaves the message log a row below the OK button on a 720-unit-high screen, above the experience bar, so that what is
// said while a new item is shown is read there.
constexpr float kNewItemPanelHeight = 460;
constexpr int kOptionRows = 36;
constexpr int kRelicRows = 5;
constexpr float kActionHeight = 48;

// Keeps the shade behind the panels of its object's row there while any of them is open, and starts the keys
// afresh on the row's first choice whenever another set of panels opens: the row itself stays up, so a frame left on
// the worn item's "Take off" would otherwise wait there for the Enter meant to put the new item on.
class ShadeBehindPanels : public Component {
public:
    explicit ShadeBehindPanels(Entity& shade) : shade(shade) {}
    void OnLateUpdate() override {
        unsigned open = 0;
        unsigned bit = 1;
        for (const auto& panel : GetEntity().Children()) {
            if (panel->IsActiveSelf()) open |= bit;
            bit <<= 1;
        }
        shade->SetActive(open != 0);
        if (open == wasOpen) return;
        wasOpen = open;
        if (const Ref<ui::FocusGroup> choice = GetEntity().Get<ui::FocusGroup>()) choice->chosen = nullptr;
    }

private:
    Ref<Entity> shade;
    unsigned wasOpen = 0;
};

ui::Text& Line(Entity& parent, std::string name, float font = 18) {
    return KeptLegible(Value(parent, std::move(name))).Font(font).Align(Anchor::Left);
}

// The card's cross stands over the end of the title's line, with its key's cap under it ("Échap" is wide): the line
// leaves them that much room, so that a long name shrinks short of them instead of running under them.
constexpr float kCrossRoom = 28;

ui::Text& Title(Entity& parent, float endRoom = kCrossRoom) {
    auto& line = Row(parent, "Heading").Height(40).Padding({0, 0, endRoom, 0});
    return Line(line.GetEntity(), "Header", 26).Face(Typeface::Heading).Grow();
}

Ref<ui::ScrollView> AddRows(Entity& panel, std::vector<Ref<ui::Text>>& rows, int count) {
    Divider(panel);
    auto& list = ScrollList(panel, "Options");
    list.Content().Get<ui::Stack>()->Spacing(3);
    for (int i = 0; i < count; ++i) rows.emplace_back(Line(list.Content(), "Option").Hidden());
    return list;
}

uItemTooltip& AddItemPanel(Entity& parent, std::string name, Vec2 size = kPanelSize, float titleEndRoom = kCrossRoom) {
    auto& panel = Panel(parent, std::move(name), size).Padding({24, 18, 24, 20}).Spacing(6).Hidden();
    auto& tooltip = panel.GetEntity().Add<uItemTooltip>();
    tooltip.tooltipHeaderText = Title(panel, titleEndRoom);

    auto& summary = Row(panel, "Summary").Spacing(14).Height(104);
    auto& cell = Picture(summary, "Cell", "slot", Vec2(96));
    tooltip.RarityImage = Picture(cell, "Rarity", "slot-frame").Fill();
    tooltip.icon = Picture(cell, "Icon", "").Fill(12);
    tooltip.ItemLevel = HudValue(cell, "Level").Font(17).OneLine().At(Anchor::BottomLeft, {7, 3});
    tooltip.ProtectImage = AddProtectMark(cell).GetEntity();
    auto& figures = Column(summary, "Figures").Spacing(0).Grow();
    tooltip.textRarityNType = Line(figures, "Kind").OneLine();
    tooltip.textAbility = Line(figures, "Value", 36).Face(Typeface::Bold).Tint(kInk).OneLine().Height(46);
    tooltip.textDmgDef = Line(figures, "ValueName", kSmallFont).Tint(kMuted).OneLine();

    // The comparison gets a row of its own under the summary, so that a long kind of item beside the picture and a
    // long caption never meet, in any language.
    auto& arrows = AddCompareArrows(panel, 28, true).Spacing(8);
    arrows.vertical = false;
    tooltip.Arrow_Root = arrows.GetEntity();

    tooltip.textWpnAtk = Line(panel, "Attack");
    tooltip.textWpnSpd = Line(panel, "Speed");
    tooltip.scrollbar = AddRows(panel, tooltip.textOptions, kOptionRows);
    return tooltip;
}

ui::Stack& ActionRow(uItemTooltip& tooltip, std::string name) {
    return ButtonRow(tooltip.GetEntity()).Named(std::move(name)).Spacing(8).Height(kActionHeight);
}

template <class Target, class Method, class... Bound>
Entity& Action(Entity& row, const std::string& key, Style style, Target& target, Method method, Bound... bound) {
    return Button(row, key, style).Height(kActionHeight).OnClick(target, method, bound...);
}

void AddCarriedPanel(Entity& row, Entity& menuWindow, Inventory& inventory) {
    auto& tooltip = AddItemPanel(row, "InvenTooltip");
    inventory.InvenTooltip = tooltip;
    tooltip.DelWindow = AddSaleConfirmation(
        menuWindow, "ConfirmSale", "Common_RelaySell",
        [bag = Ref(inventory)] { return bag ? bag->SelectedSalePrice() : SalePrice{}; },
        ui::Call(inventory, &Inventory::SelectedSellItem));

    auto& keeping = ActionRow(tooltip, "Keeping");
    tooltip.ProtectButton = Action(keeping, "", Style::Normal, inventory, &Inventory::SelectedProtectItem)
                                .SetName("Protect")
                                .Get<ui::Button>();
    tooltip.MovePorterButton = Action(keeping, "MovePorter", Style::Normal, tooltip, &uItemTooltip::MovePorter);
    tooltip.MoveInvenButton = Action(keeping, "MoveInven", Style::Primary, tooltip, &uItemTooltip::MoveInven);
    auto& actions = ActionRow(tooltip, "Buttons");
    tooltip.SellButton = Action(actions, "Common_Sell", Style::Normal, *tooltip.DelWindow, &Entity::SetActive, true);
    tooltip.EquipButton =
        Action(actions, "Bag_Equip", Style::Primary, inventory, &Inventory::EquipSeletedInvenItem, true);
    ShowKey(*tooltip.EquipButton->Get<ui::Button>(), Key::Confirm);
}

void AddWornPanel(Entity& row, Inventory& inventory) {
    auto& tooltip = AddItemPanel(row, "EquipTooltip");
    inventory.EquipTooltip = tooltip;
    Entity& panel = tooltip.GetEntity();
    tooltip.leftRingButton = Action(panel, "Bag_LRing", Style::Normal, inventory, &Inventory::SelectEquipedLeftRing)
                                 .SetName("Button (ViewLring)");
    tooltip.rightRingButton = Action(panel, "Bag_RRing", Style::Normal, inventory, &Inventory::SelectEquipedRightRing)
                                  .SetName("Button (ViewRring)");
    auto& actions = ActionRow(tooltip, "Buttons");
    tooltip.ProtectButton = Action(actions, "", Style::Normal, inventory, &Inventory::SelectedProtectEquipItem)
                                .SetName("Protect")
                                .Get<ui::Button>();
    Action(actions, "Bag_UnEquip", Style::Normal, inventory, &Inventory::UnEquipSelectedItem);
}

void AddRelicPanel(Entity& row, Inventory& inventory) {
    auto& panel = Panel(row, "RelicTooltip", {520, 420}).Spacing(8).Hidden();
    auto& tooltip = panel.GetEntity().Add<uRelicTooltip>();
    inventory.RelicTooltip = tooltip;
    tooltip.tooltipHeaderText = Title(panel).Tint(kGold);
    auto& summary = Row(panel, "Summary").Spacing(14).Height(100);
    tooltip.icon = Picture(Picture(summary, "Cell", "slot", Vec2(96)), "Icon", "").Fill(12);
    auto& figures = Column(summary, "Figures").Spacing(4).Grow();
    tooltip.RelicText = Line(figures, "Kind").Tint(kAccent);
    tooltip.strReiteration = Line(figures, "Count", 22).Face(Typeface::Bold);
    tooltip.strItemContent = Line(panel, "Description").Tint(kMuted);
    tooltip.Optionscrollbar = AddRows(panel, tooltip.textOptions, kRelicRows);
}

}  // namespace

void AddInventoryTooltips(Entity& menuWindow, Inventory& inventory) {
    auto& shade = Backdrop(menuWindow, "TooltipShade").Hidden();
    Tappable(shade).OnClick(inventory, &Inventory::CloseItemInfoTooltip).showsFeedback = false;
    auto& row = Row(menuWindow, "Tooltips").Spacing(20).Fill();
    row.GetEntity().Add<ShadeBehindPanels>(shade);
    AddWornPanel(row, inventory);
    AddCarriedPanel(row, menuWindow, inventory);
    AddRelicPanel(row, inventory);
    for (const Ref<Entity>& panel : row.GetEntity().Children())
        CloseButton(*panel).OnClick(inventory, &Inventory::CloseItemInfoTooltip);
    // The keys start on the carried item's main action, or on the worn one's when that is shown alone.
    auto& choice = KeyChoice(row);
    for (const char* path : {"InvenTooltip/Buttons/Bag_Equip", "InvenTooltip", "EquipTooltip/Buttons/Bag_UnEquip"})
        choice.Add(*row.GetEntity().Find(path));
    choice.Add(row);
}

void AddNewItemWindow(GameScene& scene) {
    auto& shade = Backdrop(scene.windows, "OpenItemWindow").Tint(kBlack.WithAlpha(0.92f)).Hidden();
    auto& window = shade.GetEntity().Add<OpenItemWindow>();
    // Most often over the paused menu; but goods paid for before a crash come once the next level has begun.
    shade.GetEntity().Add<PlayHold>();
    scene.manager.MessageBox->openItemWindow = window;
    window.InitBackColor = {0.3f, 0.2f, 0.12f, 1};
    window.BackRay = Rays(shade, "BackRay", 1200);
    auto& column = Column(shade, "Prize").Spacing(12);
    Heading(column, "Bag_NewItem");
    // Its card has no cross: the OK button below closes it.
    window.contentWindow = AddItemPanel(column, "Tooltip", {kPanelSize.x, kNewItemPanelHeight}, 0);
    auto& ok = Button(column, "OK", Style::Primary).Width(240).OnClick(window, &OpenItemWindow::Close);
    ShowKey(ok, Key::Confirm);
    ok.secondKey = Key::Back;
    // So that Up and Down read the lines of a long item.
    KeyChoice(shade.GetEntity()).Add(shade.GetEntity());
}

}  // namespace ember
