/*
 * Dresses a skill panel that already exists: the widgets are built under its entity and stored in
 * its fields, through which the panel reaches them later. A panel gets a header and its upgrades,
 * and an active skill also a locked view, the two bodies being filed in separate lists so that
 * they can be shown in turn. The reset box is built once, and its parts are handed to each panel
 * it is given.
 */
#include "content/menu/skill_panel_view.h"

#include <fmt/format.h>

#include "content/kit/kit.h"
#include "content/services/services.h"
#include "platform/ui/raw_image.h"
#include "ui/skills/active_skill_panel.h"
#include "ui/skills/skill_sheet.h"
#include "ui/windows/scrolling_raw_image.h"

namespace ember {
namespace {

using namespace kit;

void AddRisingEmbers(Entity& well) {
    auto& embers = Group(well, "Embers").Fill(2).GetEntity().Add<ui::RawImage>();
    embers.pattern = "embers";
    embers.uvSize = {3.4f, 0.6f};
    embers.color = kWhite.WithAlpha(0.3f);
    auto& scrolling = embers.GetEntity().Add<ScrollingRawImage>();
    scrolling.horizontalSpeed = 0.02f;
    scrolling.verticalSpeed = 0.07f;
}

// `active` is null for a passive skill, which has no mana cost to keep and shows the word for
// passive in that place.
void AddHeader(SkillPanel& panel, ActiveSkillPanel* active) {
    auto& header = Row(panel.GetEntity(), "Header").Height(144).Padding({20, 12}).Spacing(20);
    Background(header, "well");
    // Added before the medal and the words, so that the embers are drawn behind them.
    AddRisingEmbers(header);
    SkillMedal(header, panel.Sheet().icon, 108);

    auto& words = Column(header, "Words").Grow().Spacing(4);
    auto& titleLine = Row(words, "Title").Height(44).Spacing(16);
    Subheading(titleLine, panel.Sheet().nameKey).Font(kHeadingFont).Align(Anchor::Left).Grow();
    if (active) {
        active->manaCostText = Amount(titleLine, "Mana", "water-drop:sapphire", 24).Tint(kGem);
    } else {
        Label(titleLine, "Skill_Passive").Face(Typeface::Bold).Tint(kMuted).OneLine();
    }
    panel.skillInfoText = Value(words, "Info").Font(18).Align(Anchor::TopLeft);
}

// The level and the price keep the room of "20/20" and "4400", no more: on a page 800 pixels wide the name has what is
// left of some 330 units, and French "Étourdissement" needs 164 of them at full size.
void AddSubSkillRow(Entity& list, SkillPanel& panel, int index) {
    auto& row = Row(list, fmt::format("Row{}", index)).Height(64).Padding({12, 4}).Spacing(12);
    Background(row, "card");
    // The four lists grow by one entry a row and so stay parallel: entry 2 of each belongs to
    // Row2, whose tap calls ClickSubSkill with 2. Rows must be added from 0 upwards, once each.
    panel.SelectionOverlay.emplace_back(Picture(row, "Selected", "card-selected").Fill().Hidden().GetEntity());
    panel.skillTitle.emplace_back(Value(row, "Title").Face(Typeface::Bold).Align(Anchor::Left).Grow());
    panel.statPointText.emplace_back(HudValue(row, "Level").Font(22).Tint(kGold).Width(68));
    panel.subSkillPrice.emplace_back(Amount(row, "Price", "gem", 24).Align(Anchor::Left).Width(56));
    Tappable(row).OnClick(panel, &SkillPanel::ClickSubSkill, index);
}

ui::Text& Effect(Entity& parent, const std::string& captionKey) {
    auto& well = Well(parent, captionKey).Grow().Spacing(2).Padding({14, 10});
    Caption(well, captionKey).OneLine();
    // Returns the value's text and not the well, since the caption is fixed and only the value
    // changes with the chosen upgrade.
    return Value(well, "Value").Face(Typeface::Bold).Font(21).Grow();
}

Entity& AddUpgrades(SkillPanel& panel) {
    // The list and the detail share the width, 460 to 300 units on a page 1280 wide, so that on a narrow page the
    // upgrades' names keep room beside their levels and prices.
    auto& body = Row(panel.GetEntity(), "Upgrades").Grow().Spacing(20);
    auto& list = Column(body, "Rows").Grow(460).Align(Anchor::Top);
    Caption(list, "Skill_Title_Info").Align(Anchor::Left).OneLine();
    for (int i = 0; i < std::ssize(panel.Sheet().rows); ++i) AddSubSkillRow(list, panel, i);

    auto& side = Column(body, "Detail").Grow(300);
    panel.curSubSkillText = Effect(side, "Skill_Title_Cur");
    Picture(side, "Arrow", "arrow-down", Vec2(18)).Tint(kBronze);
    panel.nextSubSkillText = Effect(side, "Skill_Title_Next").Tint(kGood);
    auto& raise = Button(side, "Skill_Title_SkillUp", Style::Primary).Named("SkillUp").Height(64);
    ShowKey(raise.OnClick(panel, &SkillPanel::SkillUp), Key::Confirm);
    // The panel keeps this and calls it later, so it holds a handle to the button and tests it, in
    // case the button is gone by then. The click stays bound to SkillUp whichever way it looks.
    panel.showCanRaise = [button = Ref(raise)](bool can) {
        if (!button) return;
        Restyle(*button, can ? Style::Primary : Style::Normal, !can);
        button->greyed = !can;
    };
    Group(side, "KeyRoom", {0, 6});  // for the cap under Level up
    Button(side, "Skill_Title_SkillReset").Named("Reset").Height(48).OnClick(panel, &SkillPanel::OpenSkillResetBox);
    return body;
}

Entity& AddLockedView(ActiveSkillPanel& panel) {
    auto& view = Column(panel.GetEntity(), "Locked").Grow().Spacing(20);
    Icon(view, "padlock:bronze", 112);
    // The level goes in as a prefix: for heroLevel 10 it is "10 ", with the space that parts it
    // from the localized words.
    Localized(HeadingValue(view, "Level").Font(26), "Skill_LevelOpen", fmt::format("{} ", panel.Sheet().heroLevel));
    panel.unlockButton = Button(view, "Skill_Unlock", Style::Primary)
                             .Named("Unlock")
                             .Width(280)
                             .OnClick(panel, &ActiveSkillPanel::BuySkill)
                             .GetEntity();
    // unlockButton holds the entity, so its Button is fetched back here. Confirm is also the key
    // of SkillUp, which relies on the locked view and the upgrades not being shown together.
    ShowKey(*panel.unlockButton->Get<ui::Button>(), Key::Confirm);
    return view;
}

}  // namespace

Entity& SkillMedal(Entity& parent, const std::string& icon, float size) {
    auto& medal = Picture(parent, "Medal", "round-button", Vec2(size));
    // Rounded so that the icon has a whole size: a medal of 108 gives 69.12 and so 69, one of 58
    // gives 37.
    Icon(medal, icon, std::round(size * 0.64f));
    return medal;
}

void DressSkillPanel(SkillPanel& panel) {
    // Gives null for a panel that is not an active skill, which then keeps its upgrades in view
    // with no locked state.
    auto* active = dynamic_cast<ActiveSkillPanel*>(&panel);
    AddHeader(panel, active);
    Entity& upgrades = AddUpgrades(panel);
    if (!active) return;
    // The header is in neither list, so switching between the locked view and the upgrades leaves
    // it alone.
    active->SkillListObjs = {upgrades};
    active->LearnSkillObjs = {AddLockedView(*active)};
}

// Needs at least one panel. The box starts inactive at order 11, over the menu's 10 and under the
// windows' 20.
void AddSkillResetBox(Entity& parent, const std::vector<Ref<SkillPanel>>& panels) {
    // A canvas of its own, so that it covers the menu's tabs too.
    Entity& box = Overlay(parent.AddChild("ResetBox").SetActive(false), kMenuOrder + 1);
    Backdrop(box);
    auto& dialog = Dialog(box, "Dialog", 740);
    Heading(dialog, "SR_Title");
    auto& name = HeadingValue(dialog, "SkillName").Font(26).Tint(kInk);
    auto& refundLine = Row(Well(dialog, "Refund"), "Line").Spacing(16);
    Label(refundLine, "SR_ReturnPoint");
    auto& refund = Amount(refundLine, "Gems", "gem").Font(24).Tint(kGem);

    auto& buttons = ButtonRow(dialog);
    // The handler outlives this function, so it captures a handle to the box and not the local
    // reference.
    ShowKey(Button(buttons, "Common_Cancel").OnClick([box = Ref(box)] { box->SetActive(false); }), Key::Back);
    // As every offer paid by a video answers R, and the one coloured button Enter.
    auto& video = WithVideoWait(Button(buttons, "SR_Video", Style::Positive).Named("Video"));
    auto& film = Icon(video, "film-projector", 28).Named("Film");
    // Made after the button's own children, so it is moved to the front to stand before the
    // caption.
    film.GetEntity().SetSiblingIndex(0);
    // Without ads it is the free reset beside the one paid in gold, not a reward to claim.
    SaysVideoUntilAdsBoughtOff(video.GetEntity(), &film, &video.Label(), "SR_Video", "SR_Free");
    ShowKey(video, Key::Video);
    // Has no key because its caption is the price, which the panels reach through ResetBox_Price.
    auto& gold = Button(buttons, "", Style::Primary).Named("Gold");
    Icon(gold, "gold", 28).GetEntity().SetSiblingIndex(0);
    ShowKey(gold, Key::Confirm);
    KeyChoice(dialog).Add(gold).Add(dialog);

    // The panels all point at the same widgets, so whichever one opens the box has to write its
    // own name, refund and price there first.
    for (const Ref<SkillPanel>& panel : panels) {
        panel->SkillBox_Root = box;
        panel->ResetBox_SkillName = name;
        panel->ResetBox_BackSpGem = refund;
        panel->ResetBox_Price = gold.Label();
        panel->ResetBox_OKButton = gold;
        panel->ResetBox_OKButton_Video = video;
    }
    // Called after the loop, once the front panel's box fields are filled.
    panels.front()->TakeResetBox();
}

}  // namespace ember
