/*
 * Builds the coloured option lines of an item's tooltip. ItemOptionLines fills a LineList by
 * calling its steps one after another, and the order of those calls, like the order within each
 * step, is the order on screen. Most options go through AddOption or AddPerLevel, which find the
 * option's rule, format the item's value and append the range that the table row allows. Options
 * without a rule are written out by hand.
 */
#include <fmt/format.h>

#include "game/record/my_info.h"
#include "game/text/localization_text.h"
#include "game/text/number_text.h"
#include "items/item_manager.h"
#include "items/item_options.h"
#include "items/item_tooltip.h"

namespace ember {
namespace {

constexpr Color kGreen{0, 1, 0};
constexpr Color kOrange{1, 0.5f, 0};
constexpr Color kLavender{0.66f, 0.674f, 1};

std::string Text(std::string_view key) {
    return LocalizationText::GetText(key);
}

// Gathers an item's lines. Without its table row, an item shows no ranges and no unique effects.
class LineList {
public:
    explicit LineList(const ItemBase& item)
        : item(item), row(ItemManager::Instance().ItemDB.GetItemByID(item.nItemID)) {}

    void AddEnchantment();
    void AddKindLines();
    void AddUniqueLines();
    void AddOptions();
    void AddSetLines();

    // Public because ItemOptionLines adds a last line of its own and then moves the whole list
    // out.
    std::vector<TooltipLine> lines;

private:
    void Add(std::string text, Color color = kLavender) { lines.push_back({std::move(text), color}); }
    // "+<value><unit> <text of the key>  (min ~ max)", if the item has the option.
    void AddOption(eItemPropertyType kind, std::string_view pattern, std::string_view unit, std::string_view key);
    void AddPerLevel(eItemPropertyType kind, float perLevel, std::string_view totalPattern, std::string_view unit);
    // The pattern reaches only the limits of options raised by rarity; other ranges use the
    // default number format.
    std::string Range(eItemPropertyType kind, std::string_view raisedPattern = {}) const;

    // A reference, so the list must not outlive the item; ItemOptionLines keeps it within one
    // call.
    const ItemBase& item;
    const ItemDBClass* row;
};

// The kind must have a row in OptionRules(), since the search result is dereferenced unchecked.
const OptionRule& RuleOf(eItemPropertyType kind) {
    return *std::ranges::find(OptionRules(), kind, &OptionRule::kind);
}

std::string RangeText(float min, float max, std::string_view pattern = {}) {
    return fmt::format("<size=11><color=#999999ff>  ({} ~ {})</color></size>", FormatNumber(min, pattern),
                       FormatNumber(max, pattern));
}

std::string LineList::Range(eItemPropertyType kind, std::string_view raisedPattern) const {
    if (!row) return "";
    const OptionRule& rule = RuleOf(kind);
    if (rule.finish != OptionRule::Finish::RaisedByRarity) return RangeText(rule.min.Get(*row), rule.max.Get(*row));
    // Puts the table's limits through the same raise that RollOption gives the rolled value, so
    // that both are on one scale. ToInt picks the whole-number overload, which has larger shares:
    // on a unique item a limit of 20 shows as 25 if whole and 22.6 if not. The stated return type
    // is needed because the two branches return int and float.
    const auto raised = [&](float limit) -> float {
        if (rule.min.IsWhole()) return ItemManager::GetAddAbilityByRarity(item.Rarity, ToInt(limit));
        return ItemManager::GetAddAbilityByRarity(item.Rarity, limit);
    };
    return RangeText(raised(rule.min.Get(*row)), raised(rule.max.Get(*row)), raisedPattern);
}

// An option at zero or below counts as absent and gets no line.
void LineList::AddOption(eItemPropertyType kind, std::string_view pattern, std::string_view unit,
                         std::string_view key) {
    const float value = RuleOf(kind).value.Get(item);
    if (value > 0) Add(fmt::format("+{}{} {}{}", FormatNumber(value, pattern), unit, Text(key), Range(kind, pattern)));
}

// Shows the total at the hero's present level, then the gain per level: 2.5 at level 10 reads +25,
// followed by +2.5. The text is fixed once built, so it has to be built again after the level
// changes.
void LineList::AddPerLevel(eItemPropertyType kind, float perLevel, std::string_view totalPattern,
                           std::string_view unit) {
    if (perLevel <= 0) return;
    Add(fmt::format("+{} {} ({} +{}){}", FormatNumber(ToInt(perLevel * Record().nLevel), totalPattern), unit,
                    Text("Item_Option_PerLev"), FormatNumber(perLevel, "N1"), Range(kind)));
}

void LineList::AddEnchantment() {
    if (!item.IsEnchanted()) return;
    switch (WeaponClassOf(item.weaponType)) {
        case eWeaponType_DoubleHand: return Add(Text("meleeSet"), kGreen);
        case eWeaponType_Pistol: return Add(Text("gunnerSet"), kGreen);
        case eWeaponType_Wand: return Add(Text("magicSet"), kGreen);
        default: return Add(Text("SetIncrease"), kGreen);
    }
}

// These figures are written into the text and not read from the item or its row, so a change to
// the bonuses themselves has to be repeated here.
void LineList::AddKindLines() {
    if (item.ItemType == eItemType_Weapon && isSameWeaponType(item.weaponType, eWeaponType_DoubleHand)) {
        Add("+10% " + Text("Item_Option_Def"), kOrange);
    }
    if (item.ItemType == eItemType_Wing) Add("+20% " + Text("Item_Option_MS"), kOrange);
    if (IsEnchantScroll(item.ItemType)) Add(Text("Item_ENCHANT_SCROLLCONTENT"), kOrange);
    if (item.ItemType == eItemType_Avatar) {
        Add("+50% " + Text("Item_Option_Exp"), kOrange);
        Add("+20 MP", kOrange);
        Add("+20 " + Text("Item_Option_SecMP"), kOrange);
        Add(Text("Item_Option_MC"), kOrange);
    }
}

void LineList::AddUniqueLines() {
    if (item.Rarity != eRarity_Unique) return;
    // Stands before the row check because it needs nothing from the table; the effects below do.
    if (item.nAddDmg > 0) Add(FillText(Text("Unique_LvUP"), {std::to_string(item.TopShownLevel())}), kOrange);
    if (!row) return;
    for (const eItemUniquePropertyType effect : row->UniquePropertyList)
        Add(ItemManager::GetUniqueOptionString(effect), kOrange);
}

void LineList::AddOptions() {
    AddOption(ePropertyType_AllSkillIncrease, "0", "", "Item_Option_PSkill");
    AddOption(ePropertyType_IncDmgRatio, "0", "%", "Item_Option_WA");
    AddOption(ePropertyType_IncDefRatio, "0", "%", "Item_Option_Def");
    // The stored power decides whether the line appears, but the number shown is the total.
    if (item.nAttackPower > 0) Add("+" + ThousandCommaText(item.TotalAttackPower()) + " " + Text("Item_Option_AP"));
    if (item.fAttackPowerbyLevel > 0) {
        // The Korean reads "combat power (up {} per level)". The total and the gain are worked out
        // as in AddPerLevel.
        Add(fmt::format("+{} 전투력 (레벨당 {} 증가){}", ToInt(item.fAttackPowerbyLevel * Record().nLevel),
                        FormatNumber(item.fAttackPowerbyLevel, "N1"), Range(ePropertyType_AttackPowerByLevel)));
    }
    AddPerLevel(ePropertyType_AddHP, item.fAddHPbyLevel, "N0", "HP");
    // The two ratio options have no entry in the rule table, so Range cannot serve them: the
    // limits come straight from the row, with a null check of their own. Rings get no HP ratio
    // line, and amulets below no MP ratio line.
    if (item.fAddHPRatio > 0 && item.ItemType != eItemType_Ring) {
        Add("+" + FormatNumber(item.fAddHPRatio, "N1") + "% HP" +
            (row ? RangeText(row->fMinAddHPRatio, row->fMaxAddHPRatio) : ""));
    }
    AddPerLevel(ePropertyType_AddMANA, item.fAddMANAbyLevel, "0", "MP");
    if (item.fAddMANARatio > 0 && item.ItemType != eItemType_Amulet) {
        Add("+" + FormatNumber(item.fAddMANARatio, "N1") + "% MP" +
            (row ? RangeText(row->fMinAddMANARatio, row->fMaxAddMANARatio) : ""));
    }
    AddOption(ePropertyType_RecoveryHP, "0", "", "Item_Option_SecHP");
    AddOption(ePropertyType_RecoveryMana, "0", "", "Item_Option_SecMP");
    AddOption(ePropertyType_HitRecoveryHP, "0.0", "%", "Item_Option_HitHP");
    AddOption(ePropertyType_HitRecoveryMana, "0.0", "%", "Item_Option_HitMP");
    AddOption(ePropertyType_AddDmgRatio, "0", "%", "Item_Option_Weapon");
    AddOption(ePropertyType_CritRatio, "0.0", "%", "Item_Option_CP");
    AddOption(ePropertyType_CritPower, "0", "%", "Item_Option_CM");
    AddOption(ePropertyType_AttackSpeed, "0.0", "%", "Item_Option_AS");
    AddOption(ePropertyType_ThroughRatio, "0", "%", "Item_Option_Thorh");
    AddOption(ePropertyType_MoveSpeed, "0", "%", "Item_Option_MS");
    AddOption(ePropertyType_ColdEffectRatio, "0.0", "%", "Item_Option_ColdP");
    // The Korean reads "stun chance up". This line carries no range.
    if (item.fStunRatio > 0) Add("스턴 확률 증가 " + FormatNumber(item.fStunRatio, "0.0") + "%");
    AddOption(ePropertyType_AvoidRatio, "0.0", "%", "Item_Option_Avoid");
}

void LineList::AddSetLines() {
    if (item.eSetType == eItemSetType_NONE) return;
    // An empty line sets the set bonuses apart; an item without a set has already returned and
    // gets no gap.
    Add("");
    // One line for each step of the set, from two pieces to five, whatever the hero wears.
    for (int pieces = 2; pieces <= 5; ++pieces) Add(ItemManager::GetSetOptionString(item.eSetType, pieces));
}

}  // namespace

std::vector<TooltipLine> ItemOptionLines(const ItemBase& item) {
    LineList list(item);
    list.AddEnchantment();
    list.AddKindLines();
    list.AddUniqueLines();
    list.AddOptions();
    list.AddSetLines();
    if (item.nItemID == item_id::kCooldownWing) list.lines.push_back({Text("Wing_CooltimeBug"), kLavender});
    // A member is not moved on return by itself, so without std::move the lines would be copied.
    return std::move(list.lines);
}

}  // namespace ember
