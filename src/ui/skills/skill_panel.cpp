/*
 * Shows one skill's page, sells its levels for SP gems and gives the gems back on a reset. Refresh
 * redraws the rows and chooses one again, while SkillUp and Reset change the record first and
 * redraw after. A reset begins in OpenSkillResetBox, which points the shared box's buttons at this
 * panel, and ends in Reset, with the gold price or, after a video, with 0. The amounts kept beside
 * the box serve its texts and the gold check, while the refund itself is counted afresh.
 */
#include "ui/skills/skill_panel.h"

#include <algorithm>

#include "game/gamemanager.h"
#include "game/level_log.h"
#include "game/record/my_info.h"
#include "game/sound/ui_sound.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "items/inventory.h"
#include "platform/core/number_format.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/reward_video.h"
#include "ui/skills/skill_sheet.h"
#include "ui/windows/message_box.h"

namespace ember {
namespace {

// Whole-number division rounds the price down: 12 gems cost 2 gold to reset, and fewer than 5 cost
// none.
constexpr int kRefundPerGold = 5;
constexpr int kResetVideoPosition = -5;

// The price of going from this level to the next. With nPrice 3 and nIncPrice 2, levels 0, 1 and 2
// cost 3, 5 and 7.
int PriceAt(const subSkillstat& row, int level) {
    return ToInt(row.nPrice + static_cast<double>(level) * row.nIncPrice);
}

// A negative maximum, which the passive panel shows as no limit, is never equal to a level of zero
// or more.
bool IsCapped(const subSkillstat& row) {
    return row.nCurStat == row.nMaxStat;
}

// The prices of levels 0 to n - 1 summed at once, since a record may hold a line of any level.
int GemsSpentOn(const SkillBase& skill) {
    double gems = 0;
    for (const subSkillstat& row : skill.subSkill) {
        const double levels = std::max(row.nCurStat, 0);
        // With nPrice 3, nIncPrice 2 and 3 levels this is 9 + 6 = 15, the same as 3 + 5 + 7.
        gems += levels * row.nPrice + row.nIncPrice * levels * (levels - 1) / 2;
    }
    return ToInt(gems);
}

void Refuse(const std::string& messageKey) {
    Gamemanager::Instance()->MessageBox->Open_Notice("Notice", messageKey);
}

}  // namespace

const SkillSheet& SkillPanel::Sheet() const {
    return SheetOf(kind);
}

SkillBase& SkillPanel::Skill() const {
    SkillBase* skill = MyInfo::Instance().GetSkillList(kind);
    // Refresh tests for the skill before it calls this, so a page without a record entry stays
    // blank instead of throwing.
    if (!skill) throw NoneError("the record has no such skill");
    return *skill;
}

// The page shows only while its skill is chosen, so the shared reset box over it is this panel's.
void SkillPanel::OnCreate() {
    LocalizedWindow::Follow(GetEntity(), [this] {
        Refresh();
        if (SkillBox_Root && SkillBox_Root->IsActiveSelf() && ResetBox_SkillName)
            ResetBox_SkillName->SetText(LocalizationText::GetText(Sheet().nameKey));
    });
}

void SkillPanel::Refresh() {
    if (!MyInfo::Instance().GetSkillList(kind)) return;
    skillInfoText->SetText(LocalizationText::GetText(Sheet().infoKey));
    // The sheet needs a row for each title, because this index is not checked.
    for (size_t i = 0; i < skillTitle.size(); ++i)
        skillTitle[i]->SetText(LocalizationText::GetText(Sheet().rows[i].titleKey));
    UpdateSubSkillText(Skill());
    // The index is -1 until a row is chosen, so the first showing picks row 0 and later ones keep
    // the choice.
    ClickSubSkill(std::max(nCurrentSubSkillIndex, 0));
}

void SkillPanel::ClickSubSkill(int nIndex) {
    // Stored first, because UpdateSubSkillDescText reads it to find its row.
    nCurrentSubSkillIndex = nIndex;
    for (const Ref<Entity>& overlay : SelectionOverlay) overlay->SetActive(overlay == SelectionOverlay.at(nIndex));
    UpdateSubSkillDescText(Skill());
}

std::string SkillPanel::PriceText(const subSkillstat& row) const {
    return FormatNumber(PriceAt(row, row.nCurStat));
}

// Grows evenly with the level: 1.5 for each level gives 6 at level 4. Level 0 gives an empty
// string, which the description shows as a dash.
std::string SkillPanel::Figure(int, const subSkillstat& row, int level) const {
    return level == 0 ? "" : FormatNumber(row.fIncDescNumber * static_cast<float>(level));
}

void SkillPanel::UpdateSubSkillText(const SkillBase& skill) {
    for (size_t i = 0; i < statPointText.size(); ++i) {
        statPointText[i]->SetText(LevelText(skill.subSkill.at(i)));
        subSkillPrice[i]->SetText(PriceText(skill.subSkill.at(i)));
    }
}

void SkillPanel::UpdateSubSkillDescText(const SkillBase& skill) {
    const subSkillstat& row = skill.subSkill.at(nCurrentSubSkillIndex);
    const std::string wording = LocalizationText::GetText(Sheet().rows.at(nCurrentSubSkillIndex).valueKey);
    const auto valueAt = [&](int level) {
        const std::string figure = Figure(nCurrentSubSkillIndex, row, level);
        return figure.empty() ? "-" : FillText(wording, {figure});
    };
    // Bonus levels count for the effect but not for the cap or the price. With 3 levels bought and
    // 2 from gear, the texts show levels 5 and 6, while the next purchase is priced from level 3.
    const int level = row.nCurStat + BonusLevels();
    curSubSkillText->SetText(valueAt(level));
    nextSubSkillText->SetText(IsCapped(row) ? "-" : valueAt(level + 1));
    if (showCanRaise) showCanRaise(!IsCapped(row) && Record().nSP >= PriceAt(row, row.nCurStat));
}

void SkillPanel::SkillUp() {
    subSkillstat& row = Skill().subSkill.at(nCurrentSubSkillIndex);
    if (IsCapped(row)) return Refuse(Sheet().cappedKey);
    // Taken before the level rises, otherwise the player would pay the price of the level after.
    const int price = PriceAt(row, row.nCurStat);
    if (Record().nSP < price) return Refuse("Message_NoGem");

    ++row.nCurStat;
    Record().nSP -= price;
    MyInfo::Instance().Save_currentCharInfo();
    UpdateSubSkillText(Skill());
    UpdateSubSkillDescText(Skill());
    Gamemanager::Instance()->UpdateFotuneText();
    // Passive panels work out the hero's stats again here, so the new level must already be in the
    // record.
    OnLevelsChanged();
    PlayUISound("LearnSkill");
}

void SkillPanel::OpenSkillResetBox() {
    ResetBox_SkillName->SetText(LocalizationText::GetText(Sheet().nameKey));
    nResetSP = GemsSpentOn(Skill());
    // With nothing to refund the box stays closed and its buttons keep their former panel.
    if (nResetSP == 0) return Refuse("Message_NoSP");

    nResetPrice = nResetSP / kRefundPerGold;
    ResetBox_BackSpGem->SetText(Inventory::GetThousandCommaText(nResetSP));
    ResetBox_Price->SetText(Inventory::GetThousandCommaText(nResetPrice));
    TakeResetBox();
    SkillBox_Root->SetActive(true);
}

void SkillPanel::TakeResetBox() {
    ResetBox_OKButton->onClick.Set(ui::Call(*this, &SkillPanel::OKSkillReset));
    ResetBox_OKButton_Video->onClick.Set(ui::Call(*this, &SkillPanel::OKSkillReset_Video));
}

void SkillPanel::OKSkillReset() {
    SkillBox_Root->SetActive(false);
    if (Record().nMoney < nResetPrice) return Refuse("Message_NoGold");
    Reset(nResetPrice);
}

void SkillPanel::OKSkillReset_Video() {
    LogClick("AdResetSkill");
    // The answer may come after the panel has gone, so the reference is tested before use.
    OfferRewardVideo(kResetVideoPosition, [self = Ref(this)](bool result) {
        if (self) self->OKSkillReset_VideoCall(result);
    });
}

// A video that was not completed changes nothing and leaves the box as it is.
void SkillPanel::OKSkillReset_VideoCall(bool result) {
    if (result) FreeSkillReset();
}

void SkillPanel::FreeSkillReset() {
    SkillBox_Root->SetActive(false);
    Reset(0);
}

void SkillPanel::Reset(int goldPrice) {
    // Counted now, not when the box opened: levels may have been bought while a video's answer was on its way.
    const int gems = GemsSpentOn(Skill());
    nResetSP = nResetPrice = 0;
    if (gems == 0) return;

    // The levels go to zero before OnLevelsChanged, so that the stats are worked out without them.
    for (subSkillstat& row : Skill().subSkill) row.nCurStat = 0;
    Record().nMoney -= goldPrice;
    OnLevelsChanged();
    const auto refund = std::make_shared<Item_Gem>(gems, false);
    Inventory::Instance()->AddItem(refund, true);
    Inventory::Instance()->ShowScrollItem(refund);
    Gamemanager::Instance()->UpdateFotuneText();
    Refresh();
}

}  // namespace ember
