/*
 * Brings a record up to the present rules, and is run on every load from the file. Each step
 * either looks for a sign that its work is already done or recomputes the same value from the
 * record, which is what makes repeating it harmless. The order matters for relics: the missing
 * ones are credited first and cut down to their caps afterwards.
 */
#include <algorithm>

#include "game/record/my_info.h"
#include "game/record/relic_kinds.h"
#include "platform/core/math.h"

namespace ember {

void MyInfo::UpdatePatchData(_CharacterInfo& record) {
    AddFirstRelicData(record);
    CalcSetItemLevel(record);
    DelRelicData(record);
    UpdateMerc(record);
    if (record.nRandomBoostSec == -1) record.nRandomBoostSec = 800;
    IncSkillPrice(record);
}

// A player who went deep before relics existed is credited those that the way down would have dropped.
void MyInfo::AddFirstRelicData(_CharacterInfo& record) {
    // One relic for every ten stored floors, which are five levels: a stored 120 gives 12 of each
    // missing kind.
    const int stack = record.nMaxFloor < 510 ? record.nMaxFloor / 10 : 49;
    for (const RelicKind& kind : kRelicKinds) {
        if (std::ranges::count(record.RelicList, kind.kind, &RelicBase::etype) > 0) continue;
        RelicBase& relic = record.RelicList.emplace_back();
        relic.etype = kind.kind;
        relic.nItemID = kind.itemId;
        relic.ItemName = kind.nameKey;
        relic.nStack = stack;
        relic.nMaxStack = 999999;
        kind.AddBonus(relic, stack * kind.typicalAmount);
    }
}

void MyInfo::CalcSetItemLevel(_CharacterInfo& record) {
    if (record.nSetArmorLevel != 0 || record.nSetWeaponLevel != 0) return;
    // The result is at least 1, so the zeros that mark an undated record do not come back. A
    // stored floor of 90 gives 4.
    record.nSetArmorLevel = record.nSetWeaponLevel = record.nMaxFloor / 30 + 1;
}

void MyInfo::DelRelicData(_CharacterInfo& record) {
    for (RelicBase& relic : record.RelicList) {
        const RelicKind* kind = FindRelicKind(relic.etype);
        if (!kind || relic.nStack <= kind->cap) continue;
        // The bonus shrinks in the same proportion as the stack: 200 relics under a cap of 50 keep
        // 1 - 150 / 200, a quarter of it.
        const float kept = 1 - static_cast<float>(relic.nStack - kind->cap) / static_cast<float>(relic.nStack);
        if (kind->points)
            relic.*kind->points = ToInt(static_cast<float>(relic.*kind->points) * kept);
        else
            relic.*kind->percent *= kept;
        // Lowered only after the share is worked out from the old stack; it also keeps the next
        // run from cutting the bonus again.
        relic.nStack = kind->cap;
    }
}

void MyInfo::UpdateMerc(_CharacterInfo& record) {
    // Each comparison adds 0 or 1, so level 120 gives 1 + 1 + 1 + 0 = 3.
    record.nNumCanMerc = 1 + (record.nLevel >= 50) + (record.nLevel >= 100) + (record.nLevel >= 200);
}

// The creation price of Fury's first line marks a record whose prices have not been raised yet.
void MyInfo::IncSkillPrice(_CharacterInfo& record) {
    const auto fury = std::ranges::find(record.MySkillList, skillType_Fury, &SkillBase::skillType);
    if (fury == record.MySkillList.end() || fury->subSkill.empty() || fury->subSkill.front().nPrice != 200) return;
    for (SkillBase& skill : record.MySkillList) {
        if (skill.skillType >= SkillType_Passive_Attack) continue;
        for (subSkillstat& line : skill.subSkill) {
            // Fury's first price goes from 200 to 400 here, which removes the mark and keeps a
            // later load from doubling again.
            line.nPrice = ToInt(line.nPrice * 2.0);
            line.nIncPrice = ToInt(line.nIncPrice * 2.0);
        }
    }
}

}  // namespace ember
