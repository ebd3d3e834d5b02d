/*
 * Fills a panel with one relic's stack count, bonus and milestone rewards. Show keeps a pointer to
 * the relic and calls SetContent, which sets the picture, writes the texts and scrolls to the
 * start. The language callback goes straight to WriteTexts, so the picture and the scroll position
 * stay as they were. SetOption takes the wording from TextsOf and hands the finished lines to
 * FillTooltipRows.
 */
#include "items/relic_tooltip.h"

#include <fmt/format.h>

#include "game/record/relic_kinds.h"
#include "game/text/localization_text.h"
#include "game/text/localized_label.h"
#include "game/text/number_text.h"
#include "items/item_tooltip.h"
#include "platform/scene/entity.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

constexpr Color kBonusOrange{1, 0.5f, 0};
constexpr Color kReachedGreen{0, 1, 0};
constexpr Color kAheadGrey{0.5f, 0.5f, 0.5f};
// Stack counts matched by index with RelicTexts::rewards, so both must keep the same length and
// order.
constexpr int kMilestones[] = {10, 50, 100};

struct RelicTexts {
    std::string bonus;
    std::array<std::string, 3> rewards;
};

std::string Text(std::string_view key) {
    return LocalizationText::GetText(key);
}

// Picks the figure that belongs to the relic's property and words its three rewards in milestone
// order. A property without a case gives empty texts.
RelicTexts TextsOf(const RelicBase& relic) {
    const auto filled = [](std::string_view key, float percent) {
        return FillText(Text(key), {FormatNumber(percent, "0.0")});
    };
    const std::string power = " " + Text("Item_Option_AP");
    switch (relic.etype) {
        case eItemRelicPropertyType_AttacPower:
            return {"+" + ThousandCommaText(relic.nAttackPower) + power,
                    {"+20" + power, "+100" + power, Text("Relic_LevelAP")}};
        case eItemRelicPropertyType_HP:
            return {"+" + ThousandCommaText(relic.nHP) + " HP", {"+20 HP", "+100 HP", Text("Relic_LevelHP")}};
        case eItemRelicPropertyType_XP:
            // The shown percentage is half of fXP: a value of 5 reads "+2.5% XP".
            return {"+" + FormatNumber(relic.fXP * 0.5f, "0.0") + "% XP",
                    {Text("Relic_2Gold"), Text("Relic_2Gem"), Text("Relic_2Gold2Gem")}};
        case eItemRelicPropertyType_AttackFriend:
            return {filled("Relic_Avil_AttackFriend", relic.fAttackFriend),
                    {Text("Relic_MercCritProp"), Text("Relic_MercCritPower"), Text("Relic_MercAttackSpeed")}};
        case eItemRelicPropertyType_CritDmg:
            return {filled("Relic_Avil_CritDmg", relic.fCritDmg),
                    {Text("Relic_Cri3"), Text("Relic_Cri4"), Text("Relic_Cri5")}};
        case eItemRelicPropertyType_NormalAtt:
            return {filled("Relic_Avil_NormalDmg", relic.fNormalDmg),
                    {Text("Relic_HitHP"), Text("Relic_HitMP"), Text("Relic_HitHPMP")}};
        case eItemRelicPropertyType_SkillDmg:
            return {filled("Relic_Avil_SkillDmg", relic.fSkillDmg),
                    {Text("Relic_Mana5"), Text("Relic_Mana10"), Text("Relic_Cooltime")}};
        default: return {};
    }
}

}  // namespace

void uRelicTooltip::Show(const RelicBase* relic, bool bShow) {
    GetEntity().SetActive(bShow);
    if (!bShow) return;
    // Only the pointer is kept, so the relic must outlive its use here, including later language
    // changes.
    relicItem = relic;
    SetContent(*relic);
}

void uRelicTooltip::OnCreate() {
    LocalizedWindow::Follow(GetEntity(), [this] {
        // No relic is set until the first Show, and the callback may run before that.
        if (relicItem) WriteTexts(*relicItem);
    });
}

void uRelicTooltip::SetContent(const RelicBase& relic) {
    icon->sprite = relic.Icon;
    WriteTexts(relic);
    Optionscrollbar->ScrollToStart();
}

void uRelicTooltip::WriteTexts(const RelicBase& relic) {
    tooltipHeaderText->SetText(Text(relic.ItemName));
    RelicText->SetText(Text("Relic"));
    SetOption(relic);
}

void uRelicTooltip::SetOption(const RelicBase& relic) {
    const RelicKind* kind = FindRelicKind(relic.etype);
    // Without a known kind there is no cap or name key to read, so the rows are all hidden.
    if (!kind) return FillTooltipRows(textOptions, {});
    strReiteration->SetText(fmt::format("{}{} (MAX : {})", Text("Relic_Overlap"), relic.nStack, kind->cap));
    strItemContent->SetText(Text(std::string(kind->nameKey) + "_con"));

    const RelicTexts texts = TextsOf(relic);
    // The empty second entry still takes a row, which sets the bonus apart from the rewards. Five
    // rows are needed to show everything.
    std::vector<TooltipLine> lines{{texts.bonus, kBonusOrange}, {}};
    for (size_t i = 0; i < texts.rewards.size(); ++i) {
        lines.push_back({fmt::format("{} {}{}", kMilestones[i], Text("Relic_BonusOverlap"), texts.rewards[i]),
                         relic.nStack >= kMilestones[i] ? kReachedGreen : kAheadGrey});
    }
    FillTooltipRows(textOptions, lines);
}

}  // namespace ember
