/*
 * Answers questions about the held record by searching its lists, and adds collected relics to it.
 * GetSkillList and GetRelic return pointers into the record's own vectors: writing through them
 * changes the record, and they last only until the vector is resized or the record replaced.
 * Queries that test currentCharInfo answer none or 0 without a record, while those that go through
 * Record() throw.
 */
#include <algorithm>

#include "game/gamemanager.h"
#include "game/record/my_info.h"
#include "game/record/relic_kinds.h"
#include "items/item_rules.h"

namespace ember {
namespace {

ItemPtr FirstCarried(eItemType kind) {
    const auto& items = Record().MyItemList;
    const auto found = std::ranges::find(items, kind, &ItemBase::ItemType);
    return found == items.end() ? nullptr : *found;
}

// Sets 1 and 4 are the melee class's, 2 and 5 the guns', 3 and 6 magic's.
eWeaponType ClassOfSet(eItemSetType set) {
    // Counts from set 1: set 5 gives (5 - 1) % 3 * 2 + 1 = 3, the same as set 2.
    return static_cast<eWeaponType>((static_cast<int>(set) - 1) % 3 * 2 + 1);
}

}  // namespace

SkillBase* MyInfo::GetSkillList(eSkillTpye kind) const {
    if (!currentCharInfo) return nullptr;
    auto& skills = currentCharInfo->MySkillList;
    const auto found = std::ranges::find(skills, kind, &SkillBase::skillType);
    return found == skills.end() ? nullptr : &*found;
}

RelicBase* MyInfo::GetRelic(eItemRelicPropertyType kind) const {
    if (!currentCharInfo) return nullptr;
    auto& relics = currentCharInfo->RelicList;
    const auto found = std::ranges::find(relics, kind, &RelicBase::etype);
    return found == relics.end() ? nullptr : &*found;
}

int MyInfo::RelicStack(eItemRelicPropertyType kind) const {
    const RelicBase* relic = GetRelic(kind);
    return relic ? relic->nStack : 0;
}

int MyInfo::nNumSetItem(eItemSetType set) const {
    if (!currentCharInfo) return 0;
    const auto pieces = std::ranges::count(currentCharInfo->MySetList, set);
    // Enchanted items only add to a set already begun; without one real piece they count for
    // nothing.
    if (pieces == 0) return 0;
    // An enchanted item with no weapon type fits every set, while a weapon fits only sets of its
    // own class. Two real pieces and one such item make 3.
    const auto standIns = std::ranges::count_if(currentCharInfo->MyEquipedList, [&](const ItemPtr& item) {
        return item->IsEnchanted() &&
               (item->weaponType == eWeaponType_NONE || isSameWeaponType(item->weaponType, ClassOfSet(set)));
    });
    return static_cast<int>(pieces + standIns);
}

int MyInfo::CalcManaCost(const SkillBase& skill) const {
    int cost = skill.nManaCost;
    // Multiplied as doubles, so that a large level times a large step cannot overflow an int
    // before the sum is saturated.
    for (const subSkillstat& line : skill.subSkill)
        AddSaturated(cost, static_cast<double>(line.nCurStat) * line.nIncManaCost);
    if (!skill.subSkill.empty()) {
        // The last line is the one that lowers the cost, in percent per level, so the order of a
        // skill's lines matters. At 2.5 a level, level 10 turns a cost of 80 into 0.75 * 80 = 60.
        const subSkillstat& reduction = skill.subSkill.back();
        cost = ToInt((1 - reduction.fIncDescNumber * reduction.nCurStat / 100) * cost);
    }
    const int relics = RelicStack(eItemRelicPropertyType_SkillDmg);
    // The two discounts compound: with 50 relics a cost of 200 becomes 190 and then 171.
    if (relics >= 10) cost = ToInt(cost * 0.95f);
    if (relics >= 50) cost = ToInt(cost * 0.9f);
    return cost;
}

int MyInfo::CalcManaCost(eSkillTpye kind) const {
    const SkillBase* skill = GetSkillList(kind);
    return skill ? CalcManaCost(*skill) : 0;
}

float MyInfo::GetAddHPByLevel() const {
    // Level 1 adds nothing; level 21 adds 100.
    return static_cast<float>(Record().nLevel - 1) * 5;
}

float MyInfo::GetInitMP() const {
    return WearsCostume() ? 140 : 120;
}

float MyInfo::GetAttackSpeedByLevel() const {
    const Ref<Gamemanager> game = Gamemanager::Instance();
    // The curve is read at a hundredth of the level, so level 50 reads it at 0.5. Without a game
    // manager the answer is 0.
    return game ? game->AttackSpeedByLevel_Curve.Evaluate(Record().nLevel * 0.01f) * 100 : 0;
}

bool MyInfo::isEquipedWeapon() const {
    return std::ranges::count(Record().MyEquipedList, eItemType_Weapon, &ItemBase::ItemType) > 0;
}

bool MyInfo::IsUniqueOption(eItemUniquePropertyType option) const {
    return std::ranges::count(Record().stat.UniquePropertyAllList, option) > 0;
}

ItemPtr MyInfo::GetWeaponEnchantItem() const {
    return FirstCarried(eItemType_WeaponEnchant);
}

ItemPtr MyInfo::GetArmorEnchantItem() const {
    return FirstCarried(eItemType_ArmorEnchant);
}

void MyInfo::AddRelic(const ItemBase& relic) {
    RelicBase* collected = GetRelic(relic.eRelicType);
    const RelicKind* kind = FindRelicKind(relic.eRelicType);
    // A relic at its cap adds neither stack nor bonus. The stat block is not touched here, so a
    // gain shows in it only after UpdateStat.
    if (!collected || !kind || collected->nStack >= kind->cap) return;
    ++collected->nStack;
    kind->AddBonus(*collected, relic.nRelicAvil);
}

}  // namespace ember
