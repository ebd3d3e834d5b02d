#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace ember {

class ParticleSystem;

// A pooled effect that follows the object it was taken at, and returns to its pool when its particles have ended.
class ParticleSystemDisable : public Component {
public:
    explicit ParticleSystemDisable(float fCameraDistance = 0) : fCameraDistance(fCameraDistance) {}

    std::vector<Ref<ParticleSystem>> Particles;
    // The share of the way to the camera by which it is drawn forward, so that the struck body does not hide it.
    float fCameraDistance;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace ember
