#pragma once

#include "platform/core/decimal.h"

namespace ember {

// An enemy's combat numbers. The defaults are those before scaling by level.
struct EnemyStat {
    Decimal nAttackPower = 280;
    float fCritProb = 0.25f;
    float fCritPower = 1.2f;
    float nPhixDefRtioByFloor = 30;
    float nResRatioByFloor = 0;
    float fHitResist = 0;     // chance to shrug off a hit reaction
    float fDebuffResist = 0;  // exactly 1 is immunity; any other value does nothing
    Decimal nMaxHP = 200;
    float fXpRatio = 1;

    // Both pass through a float, and so keep seven significant digits.
    void ScaleAttack(float factor) { nAttackPower = Decimal(nAttackPower.ToFloat() * factor); }
    void ScaleMaxHP(float factor) { nMaxHP = Decimal(nMaxHP.ToFloat() * factor); }
};

}  // namespace ember
