#pragma once

#include <array>

#include "items/item_base.h"
#include "platform/core/math.h"

namespace ember {

// What sets one kind of relic apart. Its bonus is either whole points or a percentage.
struct RelicKind {
    eItemRelicPropertyType kind;
    int itemId;
    const char* nameKey;
    int cap;
    int typicalAmount;  // of one relic, for records that predate relics
    int RelicBase::*points;
    float RelicBase::*percent;

    // `amount` is in points, or in hundredths of a percent.
    void AddBonus(RelicBase& relic, int amount) const {
        if (points)
            AddSaturated(relic.*points, amount);
        else
            relic.*percent += static_cast<float>(amount) / 100;
    }
};

inline constexpr std::array<RelicKind, 7> kRelicKinds{{
    {eItemRelicPropertyType_AttacPower, 16000, "Relic_ATbyLevel", 1000, 10, &RelicBase::nAttackPower, nullptr},
    {eItemRelicPropertyType_HP, 16001, "Relic_HPbyLevel", 3000, 3, &RelicBase::nHP, nullptr},
    {eItemRelicPropertyType_XP, 16002, "Relic_AddXP", 1000, 40, nullptr, &RelicBase::fXP},
    {eItemRelicPropertyType_AttackFriend, 16004, "Relic_AttackFriend", 1000, 55, nullptr, &RelicBase::fAttackFriend},
    {eItemRelicPropertyType_CritDmg, 16006, "Relic_CritDmg", 3000, 100, nullptr, &RelicBase::fCritDmg},
    {eItemRelicPropertyType_NormalAtt, 16003, "Relic_NormalAtt", 3000, 55, nullptr, &RelicBase::fNormalDmg},
    {eItemRelicPropertyType_SkillDmg, 16005, "Relic_SkillDmg", 1000, 55, nullptr, &RelicBase::fSkillDmg},
}};

// None for a number that is no kind.
constexpr const RelicKind* FindRelicKind(eItemRelicPropertyType kind) {
    for (const RelicKind& each : kRelicKinds) {
        if (each.kind == kind) return &each;
    }
    return nullptr;
}

}  // namespace ember
