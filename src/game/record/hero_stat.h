#pragma once

#include <string>
#include <vector>

#include "items/item_kinds.h"
#include "platform/core/kept_members.h"

namespace ember {

// The hero's combat numbers. Current HP and MP are real state; MyInfo::UpdateStat derives the rest.
struct heroStat {
    std::string strName;
    int nAttackPower = 0;
    float fAttackPowerbyLevel = 0;
    float fAttackSpeed = 0;  // percent, as are the chances and powers below
    float fCritProb = 0;
    float fCritPower = 0;
    float fStunProb = 0;
    float fColdEffectProb = 0;
    int nPhixDefence = 0;
    float fAvoidProb = 0;
    float fDefenceBuff = 0;  // not saved
    float fMaxHP = 0;        // not saved
    float fMaxMP = 0;        // not saved
    float fCurHP = 0;
    float fDestHP = 0;  // the value that the HP bar eases toward
    float fCurMP = 0;
    int nRecoveryHP = 0;
    int nRecoveryMANA = 0;
    float fHitRecoveryHP = 0;
    float fHitRecoveryMANA = 0;
    float fAddHPbyLevel = 0;
    int nAddHPRatio = 0;
    float fAddMANAbyLevel = 0;
    int nAddMANARatio = 0;
    int nDecreaseSkillCoolTime = 0;
    int nAllSkillIncrease = 0;
    int nIncDmgRatio = 0;
    int nIncDefRatio = 0;
    int nDropGoldIncRatio = 0;
    int nMagicChanceRatio = 0;
    std::vector<eItemUniquePropertyType> UniquePropertyAllList;  // not saved
    KeptMembers unknownMembers;
};

}  // namespace ember
