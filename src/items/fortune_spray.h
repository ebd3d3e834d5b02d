#pragma once

#include "items/item_kinds.h"
#include "platform/scene/routine.h"

namespace ember {

class Entity;

// Coins and gems burst from a monster, a prop or a chest as a spray of pieces, each taken on touch.
//
// One more than the most pieces of a spray of `money`, where `plainBound` is that for a hero without experience
// relics: they add two at 10 of them for gold or 50 for gems, and two more at 100.
int FortuneBound(const ItemBase& money, int plainBound);

// Drops `money` at `source` piece by piece, at least one and fewer than `bound`, waiting `secondsApart` after each.
Routine SprayFortune(ItemPtr money, int bound, float secondsApart, Ref<Entity> source);

}  // namespace ember
