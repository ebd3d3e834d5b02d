/*
 * Keeps a list of running shakes and sums them into one offset, worked out from the current time
 * at each call. Starting a shake also drops the finished ones; reading the offset changes nothing,
 * so it can be asked for repeatedly within a frame.
 */
#include "platform/render/camera_shake.h"

#include <vector>

#include "platform/render/noise.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace ember {
namespace {

// Turns a shake's roughness into turning points per second, and its magnitude into a swing.
constexpr float kPace = 3;
constexpr float kSwing = 0.4f;

struct RunningShakes {
    struct Entry {
        Shake shake;
        float start;
        std::uint32_t seed;
    };
    std::vector<Entry> entries;
    std::uint32_t nextSeed = 0;
};

float Strength(const Shake& shake, float age) {
    if (age < shake.fadeIn) return age / shake.fadeIn;
    // With the default fades, age 0.6 leaves 0.5, squared to 0.25. Past the end the clamp gives 0,
    // so a finished shake still listed adds nothing.
    const float left = shake.fadeOut > 0 ? Clamp01(1 - (age - shake.fadeIn) / shake.fadeOut) : 0;
    return left * left;
}

}  // namespace

void ShakeCamera(const Shake& shake) {
    RunningShakes& running = Global<RunningShakes>();
    std::erase_if(running.entries, [](const RunningShakes::Entry& entry) {
        return Time::Now() - entry.start > entry.shake.fadeIn + entry.shake.fadeOut;
    });
    running.entries.push_back({shake, Time::Now(), running.nextSeed});
    // Each shake uses three seeds, one per axis, so steps of 3 keep neighbours from sharing one.
    running.nextSeed += 3;
}

ShakeOffset CurrentCameraShake() {
    ShakeOffset offset;
    for (const auto& [shake, start, seed] : Global<RunningShakes>().entries) {
        const float age = Time::Now() - start, phase = age * shake.roughness * kPace;
        const Vec3 swing = Vec3(Waver(phase, seed), Waver(phase, seed + 1), Waver(phase, seed + 2)) *
                           (kSwing * shake.magnitude * Strength(shake, age));
        offset.position += swing * shake.positionInfluence;
        offset.euler += swing * shake.rotationInfluence;
    }
    return offset;
}

}  // namespace ember
