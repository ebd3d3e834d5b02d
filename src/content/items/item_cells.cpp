#include "content/items/item_cells.h"

#include "items/sale_quote.h"

namespace ember {

using namespace kit;

namespace {

void AddArrow(Entity& column, std::string name, Sprite meaning, bool up, float size, const std::string& captionKey) {
    auto& arrow = Row(column, std::move(name)).Spacing(0).Hidden();
    const Color color = up ? kGood : kBad;
    Background(arrow, "").Tint(kBlack.WithAlpha(0.62f));
    if (!captionKey.empty()) {
        arrow.Padding({8, 0, 2, 0}).Spacing(4);
        Label(arrow, captionKey).Named("Caption").Face(Typeface::Bold).Font(15).Tint(color).OneLine();
    }
    Icon(arrow, std::move(meaning), size).Tint(color);
    Picture(arrow, "Direction", up ? "arrow-up" : "arrow-down", Vec2(size * 0.9f)).Tint(color);
}

void AddBadge(Entity& slot, std::string name, const std::string& key, Color color) {
    auto& badge = Picture(slot, std::move(name), "").Tint(color).Across(Anchor::Top, 4, -4).Height(19).Hidden();
    Label(badge, key).Named("Text").Face(Typeface::Bold).Font(14).Tint(kWhite).OneLine().Fill({2, 0});
}

}  // namespace

// The attack arrow weighs all that helps a fight, speed, crits, stun and cold, skill levels and mana included, so a
// captioned one names all three ("Attack, skills & MP"): a piece that only gives skill levels or mana moves that arrow
// too, and the damage per second can fall while it points up.
ui::Stack& AddCompareArrows(Entity& parent, float size, bool captioned) {
    auto& column = Column(parent, "Arrow").Spacing(0).Align(Anchor::Right);
    const std::string offence = captioned ? "Bag_CompareOffence" : "", defence = captioned ? "Bag_CompareDefence" : "";
    AddArrow(column, "Arrow_Att_Inc", "gladius:white", true, size, offence);
    AddArrow(column, "Arrow_Att_Dec", "gladius:white", false, size, offence);
    AddArrow(column, "Arrow_Def_Inc", "shield:white", true, size, defence);
    AddArrow(column, "Arrow_Def_Dec", "shield:white", false, size, defence);
    return column;
}

// At the right, standing on the level's line rather than in it: a level of four figures ("Lv 1999") reaches across
// the cell. Clear of the worn badge along the top and the arrows in the upper right too.
constexpr float kLevelLine = 22;

ui::Image& AddProtectMark(Entity& parent) {
    return Icon(parent, "padlock:gold", 22).Named("ProtectItem").At(Anchor::BottomRight, {-3, kLevelLine}).Hidden();
}

// An item's level ("Lv 12", a set's "+3") or its stack, set as play fills the slot.
ui::Text& AddCornerText(Entity& slot, std::string name, Anchor corner) {
    const float inward = corner == Anchor::BottomLeft ? 6 : -6;
    ui::Text& text = HudValue(slot, std::move(name)).Font(15).OneLine().At(corner, {inward, 2}).Hidden();
    text.mayShow = "0123456789+Lv ";
    return text;
}

void AddItemMarks(UIItemSlot& slot) {
    RarityFrame(slot, "Rarerity");
    AddCornerText(Area(slot, "Level"), "itemLevel", Anchor::BottomLeft);
    AddCornerText(slot, "TextStack", Anchor::BottomRight);

    AddCompareArrows(slot, 15).At(Anchor::TopRight, {-4, -4});
    Label(slot, "Bag_New")
        .Named("New")
        .Face(Typeface::Bold)
        .Font(14)
        .Tint(kAccent)
        .Outlined()
        .OneLine()
        .At(Anchor::BottomLeft, {6, 2})
        .Hidden();
    AddBadge(slot, "EquipImage", "Equip", Color::Hex(0x27548c, 0.95f));
    AddProtectMark(slot);
    Picture(slot, "Disabled", "slot").Fill().Tint(kBlack.WithAlpha(0.72f)).Hidden();
    auto& selected = Picture(slot, "Selected", "slot-selected").Fill().Hidden();
    Picture(selected, "Check", "check", Vec2(40)).Tint(kGood);
}

namespace {

ui::Stack& AskIn(Entity& shade, const std::string& questionKey) {
    auto& dialog = Dialog(shade, "Panel", 520);
    Heading(dialog, "Notice");
    Label(dialog, questionKey);
    return dialog;
}

void AddAnswers(Entity& dialog, Entity& shade, const std::string& actionKey, std::function<void()> action) {
    auto& row = ButtonRow(dialog);
    ShowKey(Button(row, "Notice_Cancel").OnClick(shade, &Entity::SetActive, false), Key::Back);
    ShowKey(Button(row, actionKey, Style::Danger).OnClick(shade, &Entity::SetActive, false).OnClick(std::move(action)),
            Key::Confirm);
}

}  // namespace

Entity& AddConfirmation(Entity& parent, std::string name, const std::string& questionKey, const std::string& actionKey,
                        std::function<void()> action) {
    Entity& shade = Backdrop(parent, std::move(name)).Hidden();
    AddAnswers(AskIn(shade, questionKey), shade, actionKey, std::move(action));
    return shade;
}

Entity& AddSaleConfirmation(Entity& parent, std::string name, const std::string& questionKey,
                            std::function<SalePrice()> quote, std::function<void()> action) {
    Entity& shade = Backdrop(parent, std::move(name)).Hidden();
    auto& dialog = AskIn(shade, questionKey);
    auto& sale = shade.Add<SaleQuote>();
    sale.quote = std::move(quote);
    auto& price = Row(dialog, "Price").Spacing(24).Height(40);
    sale.goldText = Amount(price, "Gold", "gold").Font(22).Tint(kGold);
    sale.gemText = Amount(price, "Gem", "gem").Font(22).Tint(kGem);
    sale.gemPart = sale.gemText->GetEntity().Parent();
    AddAnswers(dialog, shade, "Common_Sell", std::move(action));
    return shade;
}

}  // namespace ember
