#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

class Fader;
class ParticleSystem;

// The Paladin's pillar of fire. With the full fury set it also pulls enemies in and ends in an explosion.
class PillarFireDisable : public Component {
public:
    void CollChange();

    std::vector<Ref<ParticleSystem>> parts;
    Ref<Fader> DecalNoise;
    Ref<Fader> Decal;
    Ref<Collider> coll;
    Ref<Collider> magnet;
    Ref<Entity> Explotion;  // hides itself
    float fInitDuration = 1;
    float fDuration = 0;
    float fAccumDuration = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    Routine iCollChange();
};

}  // namespace ember
