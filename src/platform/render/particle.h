#pragma once

#include <cstdint>
#include <span>

#include "platform/core/math.h"

namespace ember {

class DrawList;
struct EffectLayer;
struct Material;

struct EmitterPose {
    Vec3 position;
    Quat rotation;
    float scale;
};

// Only its beginning is kept: where it is and how it looks follow from its age and seed when it is drawn, so a run
// without a display pays for nothing but births and deaths.
struct Particle {
    // Seconds in which a held particle appears, and in which it goes once released.
    static constexpr float kHeldFade = 0.15f;

    float birth;
    float life;  // infinite while held
    std::uint32_t seed;
    int indexInBurst;
    EmitterPose bornAt;
};

void DrawParticles(DrawList& list, const EffectLayer& layer, std::span<const Particle> particles, float clock,
                   const EmitterPose& emitter, const Material& material);

}  // namespace ember
