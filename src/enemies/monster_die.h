#pragma once

#include "platform/scene/component.h"

namespace ember {

class ParticleSystem;

// Returns a pooled death effect to its pool when its particles have ended.
class MonsterDie : public Component {
public:
    void OnEnable() override;
    void OnUpdate() override;

private:
    Ref<ParticleSystem> Particles;
};

}  // namespace ember
