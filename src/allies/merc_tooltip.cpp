/*
 * Fills the tooltip of a mercenary and carries out its buttons. Show keeps the item and the slot
 * it came from, and WriteTexts rebuilds the contents from these two, so it can be run again at any
 * time. The slot decides which party the tooltip speaks of: with one it is the wave party, without
 * one the dungeon party. The buttons act on the kept item, so an item must have been shown before
 * they are used.
 */
#include "allies/merc_tooltip.h"

#include <fmt/format.h>

#include "allies/merc_slots.h"
#include "allies/mercenary.h"
#include "game/game_mode.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "items/item_manager.h"
#include "platform/core/number_format.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

constexpr Color kOptionColor{0.66f, 0.674f, 1, 1};
constexpr Color kReachedColor{0.3f, 0.95f, 0.3f, 1};
constexpr Color kUnreachedColor{0.55f, 0.55f, 0.55f, 1};

std::string Text(const std::string& key) {
    return LocalizationText::GetText(key);
}
std::string QualityText(const char* stem, std::optional<int> step) {
    // A factor of 1.1 is step 3 and gives the key Merc_Option_Wep3. A factor outside the table
    // leaves the text empty.
    return step ? Text(stem + std::to_string(*step)) : "";
}
std::string Percent(float value, const char* key) {
    return "+" + FormatNumber(value, "0.0") + "% " + Text(key);
}

std::string RangeText(float least, float most) {
    return fmt::format("<size=11><color=#999999ff>  ({} ~ {})</color></size>", FormatNumber(least), FormatNumber(most));
}

}  // namespace

void uMercTooltip::Show(const ItemPtr& item, bool bShow, const Ref<UIMercSlot>& waveMerc) {
    GetEntity().SetActive(bShow);
    Optionscrollbar->ScrollToStart();
    // Hiding this way leaves the kept item and slot as they were.
    if (!bShow) return;
    Item = item;
    waveSlot = waveMerc;
    WriteTexts();
}

void uMercTooltip::OnCreate() {
    LocalizedWindow::Follow(GetEntity(), [this] { WriteTexts(); });
}

void uMercTooltip::WriteTexts() {
    // The window's follower may call this before Show has supplied an item.
    if (!Item) return;
    tooltipHeaderText->Tint(ItemManager::GetItemColor(*Item)).SetText(Text(Item->ItemName));
    waveSlot ? SetWaveContent(Item) : SetContent(Item);
}

void uMercTooltip::SetContent(const ItemPtr& item) {
    Fill(item, item->InDungeonParty());
}
void uMercTooltip::SetWaveContent(const ItemPtr& item) {
    Fill(item, item->InWaveParty());
}

void uMercTooltip::Fill(const ItemPtr& item, bool inParty) {
    // SetStarGrade reads `Item` and not the argument, so it has to be stored before the grade is
    // worked out.
    Item = item;
    icon->sprite = item->Icon;
    // Both are optional; a tooltip without them still shows the rest.
    if (EquipText && EquipButtonText) {
        EquipText->GetEntity().SetActive(inParty);
        EquipButtonText->SetText(Text(inParty ? "Merc_UI_CombatCancel" : "Merc_UI_Combat"));
    }
    WeaponText->SetText(GetWeaponText(item->fAddHPbyLevel));
    ArmorText->SetText(GetArmorText(item->fAddMANAbyLevel));
    // Sets `grade`, which the stars and the option lines below depend on.
    SetGradeText(SetStarGrade());
    FillStarImage(grade);
    SetOption(*item, grade);
}

float uMercTooltip::SetStarGrade() const {
    return GradeRatio(*Item);
}

std::string uMercTooltip::SetGradeText(float fGradeRatio) {
    // Without a valid ratio the grade from before stays, and its letter is shown.
    grade = GradeOfRatio(fGradeRatio).value_or(grade);
    // The letters stand in the order of MercGrade, so its value is the index: C is 3. A change to
    // the enum must be made here too.
    GradeText->SetText({"FEDCBAS"[static_cast<int>(grade)]});
    return GradeText->GetText();
}

void uMercTooltip::FillStarImage(MercGrade GRADE) {
    StarImage->SetFill(StarFill(GRADE));
}
std::string uMercTooltip::GetWeaponText(float factor) {
    return QualityText("Merc_Option_Wep", WeaponStep(factor));
}
std::string uMercTooltip::GetArmorText(float factor) {
    return QualityText("Merc_Option_Def", ArmorStep(factor));
}

// Hides the old lines first, so none is left over from an item with more options, then fills them
// from the top. `textOptions` needs room for seven: up to three rolls and the four grade bonuses.
void uMercTooltip::SetOption(const ItemBase& item, MercGrade eGrade) {
    for (const auto& line : textOptions) line->GetEntity().SetActive(false);
    auto next = textOptions.begin();
    const auto write = [&next](Color color, std::string text) {
        ui::Text& line = **next++;
        line.Tint(color).SetText(std::move(text));
        line.GetEntity().SetActive(true);
    };
    // Without a row there are no ranges to show, so the rolls are left out. A roll the item lacks
    // takes no line either, and the later ones move up.
    if (const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(item.nItemID)) {
        if (item.fCritRatio > 0)
            write(kOptionColor,
                  Percent(item.fCritRatio, "Item_Option_CP") + RangeText(row->fMinCritRatio, row->fMaxCritRatio));
        if (item.nCritPower >= 1)
            write(kOptionColor, FillText(Text("Item_Option_MercCrit"), {std::to_string(item.nCritPower)}) +
                                    RangeText(row->nMinCritPower, row->nMaxCritPower));
        if (item.fAttckSpeed > 0)
            write(kOptionColor,
                  Percent(item.fAttckSpeed, "Item_Option_AS") + RangeText(row->nMinAttckSpeed, row->nMaxAttckSpeed));
    }
    // Lists the four bonuses whatever the grade, coloured by whether it is reached: a B lights C
    // and B and greys A and S.
    for (const auto& [from, key] : {std::pair(MercGrade::C, "Merc_Option_CGrade"),
                                    {MercGrade::B, "Merc_Option_BGrade"},
                                    {MercGrade::A, "Merc_Option_AGrade"},
                                    {MercGrade::S, "Merc_Option_SGrade"}})
        write(eGrade >= from ? kReachedColor : kUnreachedColor, Text(key));
}

void uMercTooltip::Equip() {
    Mercenary::Instance()->EquipMerc(Item);
    Hide();
}

void uMercTooltip::DeleteItem() {
    Mercenary::Instance()->RemoveItem(Item);
    Hide();
}

void uMercTooltip::Equip_UnEquip_WaveMerc() {
    // Only joining is refused when the party is full; a member can still leave, as its membership
    // is tested before the count. Without a slot nothing changes and the tooltip just closes.
    if (waveSlot && !Item->InWaveParty() && GetNumWaveMercEquip() >= kWavePartySize) {
        Gamemanager::Instance()->MessageBox->Open_Notice("Notice", "Nomore_WaveMerc");
    } else if (waveSlot) {
        Item->InWaveParty() ? Item->LeaveWaveParty() : Item->JoinWaveParty();
        // Asks again after the change above, so the mark shows the new membership; swapping the
        // two lines would show the old one.
        Item->InWaveParty() ? waveSlot->EquipSlot() : waveSlot->UnEquipSlot();
        MyInfo::Instance().Save_currentCharInfo();
    }
    Hide();
}

// Takes the item out and saves, but leaves the slot's mark and the open tooltip untouched.
void uMercTooltip::UnEquipWaveMerc() {
    Item->LeaveWaveParty();
    MyInfo::Instance().Save_currentCharInfo();
}

int uMercTooltip::GetNumWaveMercEquip() {
    // Counted afresh from the items themselves, so there is no separate number to keep in step
    // when one joins or leaves.
    return static_cast<int>(std::ranges::count_if(Record().MyMercenaryList, &ItemBase::InWaveParty));
}

}  // namespace ember
