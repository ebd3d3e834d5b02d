/*
 * Fills one panel with the details of an item. Show keeps the item and runs WriteTexts, which
 * writes the header and calls SetContent; that sets the pictures and passes the item on to the
 * main value, the detail lines and the option rows. Texts are looked up by key on each pass, so
 * the callback registered in OnCreate can run WriteTexts again on the kept Item. The equip and
 * move buttons are set in Show alone, while the ring buttons wait for ShowRingButton.
 */
#include "items/item_tooltip.h"

#include <fmt/format.h>

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "game/text/number_text.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_slots.h"
#include "platform/scene/entity.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

std::string Text(std::string_view key) {
    return LocalizationText::GetText(key);
}

// A word put before a noun. Languages in which the two would have to agree set them apart instead.
std::string Qualifier(std::string_view key) {
    return Text(key) + Text("Bag_Separator");
}

std::string ShortNumber(float value) {
    return ItemManager::GetCountAlphbat(Decimal::Saturated(value));
}

// SetMainValue and SetDetailLines both ask this, so an item with a defence headline also gets its
// defence detail line.
bool HasDefence(eItemType kind) {
    return IsArmorPiece(kind) || kind == eItemType_Shield;
}

// An empty line takes no room.
void ShowLine(ui::Text& label, std::string text) {
    // Emptiness has to be read before the text is moved into the label.
    label.GetEntity().SetActive(!text.empty());
    label.SetText(std::move(text));
}

}  // namespace

void FillTooltipRows(const std::vector<Ref<ui::Text>>& rows, const std::vector<TooltipLine>& lines) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // With five rows and three lines, rows 0 to 2 are shown and rows 3 and 4 are hidden. A
        // hidden row keeps its old text, so its visibility must be set on each pass.
        rows[i]->GetEntity().SetActive(i < lines.size());
        if (i < lines.size()) rows[i]->Tint(lines[i].color).SetText(lines[i].text);
    }
}

// Hiding returns before Item is touched, so a null item is fine then and the last shown item stays
// kept. Showing needs a real item, since it is dereferenced below.
void uItemTooltip::Show(ItemPtr item, bool bShow) {
    GetEntity().SetActive(bShow);
    ShowIfPresent(DelWindow, false);
    if (!bShow) return;
    Item = std::move(item);
    WriteTexts();
    scrollbar->ScrollToStart();
    // Resets the arrows left by an earlier item, so a comparison must be passed to UpdateArrow
    // after Show, not before.
    UpdateArrow({});

    // An item that the porter carries offers only the move back: of these three buttons, an
    // equippable and tradable item shows Equip and MovePorter while not with the porter, and
    // MoveInven alone while with it.
    const bool withPorter = Inventory::Instance()->isPorterItem(Item);
    const bool tradable = ItemManager::isDisassembleItem(*Item);
    ShowIfPresent(EquipButton, ItemManager::isEquipItem(*Item) && !withPorter);
    ShowIfPresent(MovePorterButton, tradable && !withPorter);
    ShowIfPresent(MoveInvenButton, withPorter);
    if (ProtectButton) ProtectButton->GetEntity().SetActive(tradable);
}

void uItemTooltip::OnCreate() {
    LocalizedWindow::Follow(GetEntity(), [this] { WriteTexts(); });
}

void uItemTooltip::WriteTexts() {
    // The language callback is registered at creation and may run before an item was ever shown.
    if (!Item) return;
    // SetContent leaves the level line empty for set items, so an unenchanted one carries its
    // level in front of its name: level 3 gives "+3 ".
    const std::string setLevel = Item->IsSet() && !Item->IsEnchanted() ? fmt::format("+{} ", Item->nItemLevel) : "";
    const std::string worn = Item->bEquip ? " (" + Text("Equip") + ")" : "";
    tooltipHeaderText->Tint(ItemManager::GetItemColor(*Item)).SetText(setLevel + DisplayName(*Item) + worn);
    SetContent(*Item);
    UpdateProtectBT();
}

// The protect mark is read from the member Item rather than from the argument, so Item must be set
// before this is called.
void uItemTooltip::SetContent(const ItemBase& item) {
    const Color color = ItemManager::GetItemColor(item);
    icon->sprite = item.Icon;
    RarityImage->color = textRarityNType->color = color;
    // The rarity text already ends in the language's separator, so the kind follows it directly.
    const std::string kindLine =
        (item.IsEnchanted() ? Text("Enchanted") : "") + GetTextbyRarity(item.Rarity) + GetTextbyItemtype(item.ItemType);
    ShowLine(*textRarityNType, IsEnchantScroll(item.ItemType) ? "" : kindLine);

    const bool showsLevel = ItemManager::isLevelUpItem(item) && !item.IsSet();
    ItemLevel->Tint(item.IsEnchanted() ? Color{0, 1, 0} : kWhite)
        .SetText(showsLevel ? fmt::format("Lv {}", item.ShownLevel()) : "");
    UpdateProtectImage();
    SetMainValue(item);
    SetDetailLines(item);
    SetOption(item);
}

// A kind without a branch here leaves both strings empty, and ShowLine then hides both labels.
void uItemTooltip::SetMainValue(const ItemBase& item) {
    std::string label, value;
    if (item.ItemType == eItemType_Weapon) {
        label = Text("Bag_DDPS");
        value = ItemManager::GetCountAlphbat(ItemManager::CalcWeaponDPS(item));
    } else if (item.ItemType == eItemType_HealingPosion) {
        // The unique option raises the potion's figure from 40% to 60%.
        const bool stronger = MyInfo::Instance().IsUniqueOption(eItemUniquePropertyType_HPPotionIncrease);
        label = Text("Bag_TRec");
        value = fmt::format("{} {}%", Text("Bag_Max"), stronger ? 60 : 40);
    } else if (HasDefence(item.ItemType)) {
        label = Text("Bag_TDef");
        value = ShortNumber(ItemManager::GetArmorDefence(item));
    }
    ShowLine(*textDmgDef, label);
    ShowLine(*textAbility, value);
}

void uItemTooltip::SetDetailLines(const ItemBase& item) {
    std::string attack, speed;
    if (item.ItemType == eItemType_Weapon) {
        // One weight scales both ends of the damage range: a weight of 1.5 turns 10 ~ 20 into 15 ~
        // 30.
        const float weight = ItemManager::GetWeaponWeight(item.WeightLevel(), item.IsSet());
        // The item's speed is a percentage on top of its type's rate: a rate of 1.5 with 20 gives
        // 1.5 * 1.2 = 1.8, and 0 leaves the rate as it is.
        const float rate = ItemManager::GetAttackSpeedByType(item.WeaponSpeedType) * (item.fAttckSpeed / 100 + 1);
        attack = fmt::format("{}{} {} ~ {}", Qualifier("Bag_WP"), Text("Bag_Attack"),
                             ShortNumber(weight * item.nWeaponDmgMin), ShortNumber(weight * item.nWeaponDmgMax));
        speed = fmt::format("{}{} {}", Qualifier("Bag_WP"), Text("Bag_AttSpeed"), FormatNumber(rate, "0.00"));
    } else if (HasDefence(item.ItemType)) {
        // The same defence that SetMainValue shortens, here written out with thousands separators.
        attack = Text("Bag_BDef") + " " + ThousandCommaText(ToInt(ItemManager::GetArmorDefence(item)));
    }
    ShowLine(*textWpnAtk, attack);
    ShowLine(*textWpnSpd, speed);
}

void uItemTooltip::SetOption(const ItemBase& item) {
    FillTooltipRows(textOptions, ItemOptionLines(item));
}

// The protect button names what a tap would switch to.
void uItemTooltip::UpdateProtectBT() {
    if (!Item) return;
    if (ProtectButton) ProtectButton->Label().SetText(Text("Bag_ItemP") + (Item->bProtect ? " : Off" : " : On"));
    // Asked again on each call, so whoever flips bProtect refreshes the label and the sell button
    // together; the mark needs UpdateProtectImage.
    ShowIfPresent(SellButton, Inventory::Instance()->CanPartWith(Item));
}

void uItemTooltip::UpdateProtectImage() {
    ShowIfPresent(ProtectImage, Item && Item->bProtect);
}

void uItemTooltip::UpdateArrow(const CompareArrows& arrows) {
    if (!Arrow_Root) return;
    ShowCompareArrows(*Arrow_Root, arrows);
    // The root stays hidden unless at least one of the two comparisons has something to show.
    Arrow_Root->SetActive(arrows.bAttShow || arrows.bDefShow);
}

void uItemTooltip::ShowRingButton(bool bLeftRing, bool bRightRing) {
    ShowIfPresent(leftRingButton, bLeftRing);
    ShowIfPresent(rightRingButton, bRightRing);
}

void uItemTooltip::MovePorter() {
    // The move comes before the closing, so that Item is still the one on show when it is read.
    Inventory::Instance()->MovePorter(Item);
    Inventory::Instance()->CloseItemInfoTooltip();
}

void uItemTooltip::MoveInven() {
    Inventory::Instance()->MoveInven(Item);
    Inventory::Instance()->CloseItemInfoTooltip();
}

// Each named rarity ends in the separator, ready for a noun to follow; any other value gives an
// empty string, with no stray separator.
std::string uItemTooltip::GetTextbyRarity(eRarity rarity) {
    switch (rarity) {
        case eRarity_Normal: return Qualifier("Common_Normal");
        case eRarity_Rare: return Qualifier("Common_Rare");
        case eRarity_Epic: return Qualifier("Common_Epic");
        case eRarity_Unique: return Qualifier("Common_Legendary");
        case eRarity_Set: return Qualifier("Common_Set");
        default: return "";
    }
}

// The Korean strings are keys handed to Text like the others, not finished wording. A kind without
// a case yields an empty string.
std::string uItemTooltip::GetTextbyItemtype(eItemType kind) {
    switch (kind) {
        case eItemType_Weapon: return Text("Bag_WP");
        case eItemType_Shield: return Text("방패");
        case eItemType_Armor: return Text("Bag_AR");
        case eItemType_Leg: return Text("Bag_Leg");
        case eItemType_Helm: return Text("Bag_Helm");
        case eItemType_Gauntlet: return Text("Bag_Glov");
        case eItemType_Belt: return Text("Bag_Belt");
        case eItemType_Boots: return Text("Bag_Boots");
        case eItemType_Amulet: return Text("Bag_Amul");
        case eItemType_Ring: return Text("Bag_Ring");
        case eItemType_HealingPosion: return Text("Bag_HealP");
        case eItemType_Avatar: return Text("Bag_Costume");
        case eItemType_Wing: return Text("Bag_Wing");
        case eItemType_RevivalStone: return Text("부활석");
        case eItemType_SmeltStone: return Text("제련석");
        default: return "";
    }
}

}  // namespace ember
