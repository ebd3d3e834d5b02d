#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace ember::Time {
namespace {

// 2026-01-01 at noon.
constexpr int64_t kSimulatedStartTicks = (739'616LL * 24 + 12) * 3600 * kTicksPerSecond;

World::Clock& TheClock() {
    return World::Current().clock;
}

}  // namespace

float Delta() {
    return TheClock().inFixedStep ? kFixedStep : TheClock().delta;
}
float RealDelta() {
    return TheClock().realDelta;
}
float Now() {
    return static_cast<float>(TheClock().scaled);
}
float RealNow() {
    return static_cast<float>(TheClock().real);
}
int64_t Frame() {
    return TheClock().frame;
}
float Scale() {
    return TheClock().scale;
}
void SetScale(float scale) {
    TheClock().scale = std::max(scale, 0.0f);
}

int64_t LocalTicks() {
    const auto& localClock = World::Current().Setup().localClock;
    return localClock ? localClock() : kSimulatedStartTicks + static_cast<int64_t>(TheClock().real * kTicksPerSecond);
}

}  // namespace ember::Time
