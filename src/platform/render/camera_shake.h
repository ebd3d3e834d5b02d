#pragma once

#include "platform/core/math.h"

namespace ember {

struct Shake {
    float magnitude = 1;
    float roughness = 5;  // swings per second, roughly
    float fadeIn = 0.1f;
    float fadeOut = 1;
    Vec3 positionInfluence{0.15f, 0.15f, 0.15f};  // metres per unit of magnitude
    Vec3 rotationInfluence{1, 1, 1};              // degrees per unit of magnitude
};

// Shakes the main camera's picture on scaled time. Shakes add up, and the camera's entity is never moved.
void ShakeCamera(const Shake& shake);

struct ShakeOffset {
    Vec3 position{0};
    Vec3 euler{0};
};
ShakeOffset CurrentCameraShake();

}  // namespace ember
