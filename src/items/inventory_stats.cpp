/*
 * Turns the hero's record into the figures on the stat panel. RefreshStats has MyInfo update the
 * stats first and then has UpdateStatInfomation write the texts, whereas UpdateStatInfomation
 * alone shows Record().stat as it stands. The DPS is worked out afresh from the worn weapon at
 * each call.
 */
#include "game/record/my_info.h"
#include "game/text/number_text.h"
#include "items/inventory.h"
#include "items/item_manager.h"
#include "items/item_rules.h"
#include "platform/ui/text.h"

namespace ember {

Decimal Inventory::WeaponDPS() const {
    const ItemPtr weapon = GetEquipItem(eEquipType_LHand, HeroClass());
    if (!weapon) return 0;
    const heroStat& stat = Record().stat;
    const float level = Record().nLevel;

    const float weight = ItemManager::GetWeaponWeight(weapon->WeightLevel(), weapon->IsSet());
    // Made whole before the other factors apply: an average of 15, a weight of 2 and a 50 percent
    // bonus give 15 * 2 * 1.5 = 45.
    const float base = ToInt(weapon->AverageDamage() * weight * (1 + weapon->nAddDmgRatio / 100.0f));
    const float speed = ItemManager::GetAttackSpeedByType(weapon->WeaponSpeedType) * (1 + stat.fAttackSpeed / 100);
    // The bonuses multiply one another. Level 50 alone gives 1.5, 200 points of attack power
    // double the result, and a 50 percent chance of 100 percent crit power averages out at 1.5.
    return Decimal::Saturated((1 + stat.nIncDmgRatio / 100.0f) * base * speed *
                              (1 + (stat.fAttackPowerbyLevel * level + stat.nAttackPower) / 200) * (1 + level / 100) *
                              (1 + stat.fCritProb / 100 * stat.fCritPower / 100));
}

void Inventory::UpdateStatInfomation() {
    const heroStat& stat = Record().stat;
    const auto percent = [](float value) { return FormatNumber(value, "0.0") + "%"; };
    const subSkillstat& guard = MyInfo::Instance().GetSkillList(SkillType_Passive_Defence)->subSkill.at(0);
    // Worn gear may add more levels and percents than an int holds beside the skill's own.
    const int64_t reduction =
        int64_t{ToInt(guard.fIncDescNumber * static_cast<float>(int64_t{guard.nCurStat} + stat.nAllSkillIncrease))} +
        stat.nIncDefRatio;

    statText_DPS->SetText(ItemManager::GetCountAlphbat(WeaponDPS()));
    // A bonus on the worn weapon's own pace, not a share of anything: signed, so that it reads as one.
    statText_AttackSpeed->SetText((stat.fAttackSpeed < 0 ? "" : "+") + percent(stat.fAttackSpeed));
    statText_CritRatio->SetText(percent(stat.fCritProb));
    statText_CritPower->SetText(std::to_string(ToInt(stat.fCritPower)) + "%");
    statText_AttackPower->SetText(
        ThousandCommaText(ToInt64(stat.fAttackPowerbyLevel * Record().nLevel) + stat.nAttackPower));
    statText_Def->SetText(ThousandCommaText(stat.nPhixDefence));
    statText_Avoid->SetText(percent(stat.fAvoidProb));
    statText_DmgDown->SetText(std::to_string(reduction) + "%");
}

void Inventory::RefreshStats() {
    MyInfo::Instance().UpdateStat();
    UpdateStatInfomation();
}

}  // namespace ember
