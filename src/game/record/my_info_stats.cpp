/*
 * Derives the hero's combat numbers afresh instead of adjusting the old ones, so an item taken off
 * leaves no trace in them. Summed collects everything in a Totals: attack speed by level, then
 * worn items, relics and passive skills, and last the greatest HP and MP, which need the finished
 * sums. UpdateStat puts the result in the record, carries current state over and then tells hero
 * and allies. UpdateMaxima runs the same sums but keeps only the two maxima. Both throw when no
 * record is held.
 */
#include <algorithm>

#include "allies/friend_base.h"
#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "hero/hero.h"
#include "items/item_manager.h"

namespace ember {
namespace {

constexpr int kWingMoveSpeed = 20;
constexpr int kCooldownWingPercent = 20;

// The stat block being summed, with the sums that do not end up in it.
struct Totals {
    heroStat stat;
    // Percentages are added together and applied once: two items of 10 give 20 percent, not 21.
    float hpPercent = 0;
    float mpPercent = 0;
    // Kept apart because it joins the base HP, before the percentage is applied.
    int relicHP = 0;
    int moveSpeed = 0;
};

void AddWornItem(Totals& totals, const ItemBase& item) {
    // Whole numbers add up without wrapping, however many items a record claims to wear.
    heroStat& stat = totals.stat;
    AddSaturated(stat.nAttackPower, item.TotalAttackPower());
    AddSaturated(stat.nPhixDefence, ToInt(ItemManager::GetArmorDefence(item)));
    stat.fAttackPowerbyLevel += item.fAttackPowerbyLevel;
    AddSaturated(stat.nIncDmgRatio, item.nIncDmgRatio);
    AddSaturated(stat.nIncDefRatio, item.nIncDefRatio);
    AddSaturated(stat.nAllSkillIncrease, item.nAllSkillIncrease);
    stat.fAttackSpeed += item.fAttckSpeed;
    stat.fStunProb += item.fStunRatio;
    stat.fAvoidProb += item.fAvoidRatio;
    stat.fColdEffectProb += item.fColdEffectRatio;
    AddSaturated(stat.nRecoveryHP, item.nRecoveryHP);
    AddSaturated(stat.nRecoveryMANA, item.nRecoveryMana);
    stat.fHitRecoveryHP += item.fHitRecoveryHP;
    stat.fHitRecoveryMANA += item.fHitRecoveryMana;
    stat.fAddHPbyLevel += item.fAddHPbyLevel;
    stat.fAddMANAbyLevel += item.fAddMANAbyLevel;
    stat.fCritProb += item.fCritRatio;
    stat.fCritPower += item.nCritPower;

    const float jewelWeight = ItemManager::GetAccWeight(item.nItemLevel);
    // Item level weighs only a ring's HP percentage and an amulet's MP percentage; other items
    // count at face value.
    totals.hpPercent += item.fAddHPRatio * (item.ItemType == eItemType_Ring ? jewelWeight : 1);
    totals.mpPercent += item.fAddMANARatio * (item.ItemType == eItemType_Amulet ? jewelWeight : 1);
    AddSaturated(totals.moveSpeed,
                 static_cast<double>(item.nMoveSpeed) + (item.ItemType == eItemType_Wing ? kWingMoveSpeed : 0));
    // Assigned rather than added, so a second such wing would not shorten cooldowns further.
    if (item.nItemID == item_id::kCooldownWing) stat.nDecreaseSkillCoolTime = kCooldownWingPercent;

    // Everything past this point is for unique items only; a bonus meant for every item belongs
    // above it.
    if (item.Rarity != eRarity_Unique) return;
    if (const ItemDBClass* row = ItemManager::Instance().ItemDB.GetItemByID(item.nItemID)) {
        // An option may land in the list twice, which is harmless to IsUniqueOption, since it only
        // asks whether the option is there.
        std::ranges::copy(row->UniquePropertyList, std::back_inserter(stat.UniquePropertyAllList));
    }
}

// The sum of the rewards for 10, 50 and 100 relics that the stack has reached.
int Milestones(const RelicBase& relic, int at10, int at50, int at100) {
    // A stack of 60 with rewards 20, 100 and 80 gives 20 + 100 = 120.
    return (relic.nStack >= 10 ? at10 : 0) + (relic.nStack >= 50 ? at50 : 0) + (relic.nStack >= 100 ? at100 : 0);
}

void AddRelicBonus(Totals& totals, const RelicBase& relic, int heroLevel) {
    heroStat& stat = totals.stat;
    switch (relic.etype) {
        case eItemRelicPropertyType_AttacPower:
            // The last reward is the hero's own level, so a stack of 100 at level 80 adds 20 + 100
            // + 80 = 200 to the relic's own power, and grows with each level.
            AddSaturated(stat.nAttackPower,
                         static_cast<double>(relic.nAttackPower) + Milestones(relic, 20, 100, heroLevel));
            break;
        case eItemRelicPropertyType_HP:
            AddSaturated(totals.relicHP, static_cast<double>(relic.nHP) + Milestones(relic, 20, 100, heroLevel));
            break;
        case eItemRelicPropertyType_CritDmg:
            stat.fCritPower += relic.fCritDmg;
            // The chance comes from the stack alone: 3, then 7, then 12 in all at 100 relics.
            stat.fCritProb += Milestones(relic, 3, 4, 5);
            break;
        case eItemRelicPropertyType_NormalAtt:
            stat.fHitRecoveryHP += Milestones(relic, 1, 0, 1);
            stat.fHitRecoveryMANA += Milestones(relic, 0, 1, 1);
            break;
        default: break;
    }
}

float PassiveBonus(const SkillBase* passive, size_t lineIndex, int extraLevels) {
    if (!passive) return 0;
    // Throws if the skill has no such line, so the starting skills must keep the lines asked for
    // in Summed.
    const subSkillstat& line = passive->subSkill.at(lineIndex);
    // Extra levels from items count even for a line still at level 0. At 4 a level, 3 learned and
    // 2 extra give 20. The sum is taken in 64 bits because the extra levels may already be
    // saturated.
    return line.fIncDescNumber * static_cast<float>(int64_t{line.nCurStat} + extraLevels);
}

void TellHero(int moveSpeed) {
    const Ref<Hero> hero = Hero::Instance();
    // The record can be recomputed with no hero in the scene; the numbers are then simply stored.
    if (!hero) return;
    hero->RefreshAttackSpeed();
    hero->SetMoveSpeed(moveSpeed);
    // A relic taken up changes what the skills cost.
    hero->UpdateManaCost();
    hero->UpdateHPBar();
    hero->UpdateMPBar();
}

void RefreshAllySpeeds() {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    if (!game) return;
    for (const Ref<FriendBase>& ally : game->listFriend) {
        // An entry of the list can be empty, hence the test.
        if (ally) ally->SetAtackSpeed();
    }
}

// The held record's stat block as level, worn items, relics and passive skills make it, current HP and MP aside.
Totals Summed(const MyInfo& info) {
    const _CharacterInfo& record = Record();
    const int level = record.nLevel;

    Totals totals;
    heroStat& stat = totals.stat;
    stat.fAttackSpeed = info.GetAttackSpeedByLevel();
    for (const ItemPtr& item : record.MyEquipedList) AddWornItem(totals, *item);
    for (const RelicBase& relic : record.RelicList) AddRelicBonus(totals, relic, level);
    // Must follow the loop over worn items, which is what fills nAllSkillIncrease; read earlier,
    // it would miss their extra levels.
    stat.fCritPower += PassiveBonus(info.GetSkillList(SkillType_Passive_Attack), 2, stat.nAllSkillIncrease);
    totals.hpPercent += PassiveBonus(info.GetSkillList(SkillType_Passive_Defence), 1, stat.nAllSkillIncrease);

    // Flat amounts first, then the percentage. At level 11, with 20 from relics, 2 a level from
    // items and 25 percent, it is (20 + 100 + 50 + 22) * 1.25 = 240.
    stat.fMaxHP = (totals.relicHP + MyInfo::GetInitHP() + info.GetAddHPByLevel() + stat.fAddHPbyLevel * level) *
                  (1 + totals.hpPercent / 100);
    stat.fMaxMP = (info.GetInitMP() + stat.fAddMANAbyLevel * level) * (1 + totals.mpPercent / 100);
    return totals;
}

}  // namespace

void MyInfo::UpdateStat() {
    _CharacterInfo& record = Record();
    Totals totals = Summed(*this);
    heroStat& stat = totals.stat;

    // What is state rather than derived carries over.
    stat.fCurHP = std::min(record.stat.fCurHP, stat.fMaxHP);
    // A lower maximum cuts the current value down, but a higher one does not refill it.
    stat.fCurMP = std::min(record.stat.fCurMP, stat.fMaxMP);
    stat.fDestHP = record.stat.fDestHP;
    stat.fDefenceBuff = record.stat.fDefenceBuff;
    stat.unknownMembers = std::move(record.stat.unknownMembers);
    // The whole block is replaced, so a new member of heroStat that is state must be copied above
    // or it falls back to its default here.
    record.stat = std::move(stat);

    if (RelicStack(eItemRelicPropertyType_AttackFriend) >= 100) RefreshAllySpeeds();
    // Comes after the record holds the new block, so that whatever the hero reads from it is
    // current. Only totals.stat was moved from, and moveSpeed is still good.
    TellHero(totals.moveSpeed);
}

void MyInfo::UpdateMaxima() {
    heroStat& stat = Record().stat;
    // The other sums are dropped, so attack, defence and the rest stay as the last UpdateStat left
    // them.
    const heroStat summed = Summed(*this).stat;
    stat.fMaxHP = summed.fMaxHP;
    stat.fMaxMP = summed.fMaxMP;
    stat.fCurHP = std::min(stat.fCurHP, stat.fMaxHP);
    stat.fCurMP = std::min(stat.fCurMP, stat.fMaxMP);
}

}  // namespace ember
