#pragma once

#include "platform/scene/component.h"

namespace ember {

// A summoned skeleton.
class SummonBase : public Component {
public:
    void Summon();
    void UnSummon();
    void Stop();

    int nPosition = 0;  // formation slot around the hero
};

}  // namespace ember
