#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace ember {

class EnemyBase;

// A boss's line of spikes, which rise one after another, starting at this entity.
class LinearSpike : public Component {
public:
    void Boom();

    Ref<EnemyBase> enemy;
    Template spikeTemplate;
    int nNumSpike = 8;
    float fGapTime = 0.1f;
    float fEndTime = 0.5f;  // how long a spike stays up once it has struck

private:
    void OnCreate() override;
    void OnDestroy() override;
    Routine Rise(Ref<Entity> spike, float delay);

    std::vector<Ref<Entity>> spikeList;  // outside the boss, so that they stay where they rose
};

}  // namespace ember
