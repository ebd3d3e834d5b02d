#pragma once

#include "items/item_kinds.h"
#include "platform/scene/routine.h"

namespace ember {

class Entity;

inline constexpr int kFirstRelicFloor = 7;

// The relic that a boss or a unique monster guards.
struct GuardedRelic {
    eItemRelicPropertyType kind;
    int itemId;
};

// One roll on the deepest floor reached, one more for each level beyond it and none above it, 0.15 s apart, and never
// more than fit under `cap` relics of the kind. A relic that is won falls at `source`, or is held back.
Routine RollRelics(GuardedRelic relic, int cap, bool holdBack, Ref<Entity> source);

// Where a relic falls that is won after the held-back items have fallen.
enum class LateRelics { AtTheirSource, AtTheSpot };

// Ends a challenge run's or an arena's wait: what was held back falls at `spot`, 0.15 s apart. A relic that is won
// later falls at once, where `late` says.
Routine DropHeldBackItems(Ref<Entity> spot, LateRelics late);

// A won challenge makes its floor the deepest reached, and saves; one won after its time ran out is not won.
void RecordChallengeFloor();

}  // namespace ember
