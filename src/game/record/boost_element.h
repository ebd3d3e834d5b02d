/*
 * Holds a timed boost of the player record; IsPlayable accepts kinds up to Boost_Gem, so one added
 * after it needs that check widened.
 */
#pragma once

#include "platform/core/kept_members.h"

namespace ember {

enum class BoostType {
    Boost_None,
    Boost_ItemRarity,
    Boost_ItemDropProbability,
    Boost_Experience,
    Boost_Gold,
    Boost_Gem
};
using enum BoostType;

struct BoostElement {
    BoostType type = Boost_None;
    float fRemainTime = 0;  // seconds of play
    KeptMembers unknownMembers;
};

}  // namespace ember
