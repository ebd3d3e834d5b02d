/*
 * Shows mercenaries in cells, for a list and for the places of the wave party. Assign and Unassign
 * change `m_ItemInfo` first and then refresh the picture, because the marks and the notice of a
 * fall are worked out from it. ResetMarks is where the two kinds differ: a list cell hides its
 * party mark, a wave place offers its add button while empty.
 */
#include "allies/merc_slots.h"

#include "allies/merc_tooltip.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "items/item_base.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ember {

void StarStrip::SetFill(float fill) {
    const Entity& strip = GetEntity();
    // Rounds to whole stars: with seven children, a fill of 0.56 comes to 3.92 and lights four.
    const int lit = RoundToInt(fill * static_cast<float>(strip.ChildCount()));
    for (int i = 0; i < strip.ChildCount(); ++i)
        strip.Child(i).Get<ui::Image>()->sprite = i < lit ? "star" : "star-empty";
}

bool MercCell::Assign(const ItemPtr& itemInfo) {
    if (!itemInfo) return false;
    m_ItemInfo = itemInfo;
    SetIcon(itemInfo->Icon);
    SetStarGrade();
    ResetMarks();
    ResetNeedCure();
    return true;
}

void MercCell::Unassign() {
    m_ItemInfo = nullptr;
    ClearIcon();
    StarGradeRoot->SetActive(false);
    ResetMarks();
    ResetNeedCure();
}

void MercCell::SetIcon(const std::string& icon) {
    iconGraphic->sprite = icon;
    iconGraphic->GetEntity().SetActive(!icon.empty());
}

void MercCell::SetStarGrade() {
    StarGradeRoot->SetActive(true);
    // When the ratio is not valid, the cell keeps the grade it had before, which is F at first.
    grade = GradeOfRatio(GradeRatio(*m_ItemInfo)).value_or(grade);
    StarGradeImage->SetFill(StarFill(grade));
}

// The seconds are taken once, here, and the label's text keeps that number, so this must be called
// again for the count to go down.
void MercCell::ResetNeedCure() {
    const bool fallen = m_ItemInfo && m_ItemInfo->IsFallen();
    NeedCure->SetActive(fallen);
    if (fallen)
        LocalizedLabel::Follow(*CureRemainTime, [seconds = m_ItemInfo->CureSecondsLeft()] {
            return LocalizationText::GetText("Left_Resur") + std::to_string(seconds);
        });
}

void UIMercSlot::EquipSlot() {
    ButtonText->GetEntity().SetActive(true);
}
void UIMercSlot::UnEquipSlot() {
    ButtonText->GetEntity().SetActive(false);
}

void UIMercSlot::ShowToolTip() {
    if (IsAssigned()) toolTip->Show(m_ItemInfo, true, nullptr);
}

void UIMercSlot::ShowToolTipWave() {
    // Handing itself over makes the tooltip deal with the wave party and lets it switch this
    // cell's mark.
    if (IsAssigned()) toolTip->Show(m_ItemInfo, true, this);
}

void UIWaveMercSlot::ShowToolTip() {
    if (!IsAssigned()) return;
    // Must come first: Show writes the button's text and the party mark for the dungeon party, and
    // the next lines replace them.
    toolTip->Show(m_ItemInfo, true, nullptr);
    toolTip->EquipButtonText->SetText(LocalizationText::GetText("Merc_UI_CombatCancel"));
    toolTip->EquipText->GetEntity().SetActive(false);
}

void UIWaveMercSlot::ShowMyMercList() {
    MyMercWindow->SetActive(true);
}
void UIWaveMercSlot::ResetMarks() {
    AddButton->SetActive(!IsAssigned());
}

}  // namespace ember
