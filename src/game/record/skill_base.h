#pragma once

#include <vector>

#include "platform/core/kept_members.h"

namespace ember {

enum class eSkillTpye {
    skillType_WhirlWind,
    skillType_Earthquake,
    skillType_OmniMode,
    skillType_Fury,
    skillType_Hydra,
    skillType_FireBird,
    skillType_Meteo,
    skillType_Orb,
    skillType_FlyingAttack,
    skillType_Nansa,
    skillType_Grenade,
    skillType_Sentry,
    SkillType_Passive_Attack,
    SkillType_Passive_Defence,
};
using enum eSkillTpye;

// One upgradeable line of a skill. Its position in the skill gives it its meaning.
struct subSkillstat {
    int nMaxStat = 0;  // -1: no cap
    int nCurStat = 0;
    float fInitDescNumber = 0;
    float fIncDescNumber = 0;  // effect per level
    int nIncManaCost = 0;
    int nIncPrice = 0;
    int nPrice = 0;
    KeptMembers unknownMembers;
};

struct SkillBase {
    eSkillTpye skillType = skillType_WhirlWind;
    int nPrice = 0;
    bool bBuySkill = false;
    int nManaCost = 0;
    std::vector<subSkillstat> subSkill;  // the last line of an active skill lowers its mana cost
    KeptMembers unknownMembers;
};

}  // namespace ember
