#include "platform/scene/time.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace ember::Time {
namespace {

// 2026-01-01 at noon.
constexpr int64_t kSimulatedStartTicks = (739'616LL * 24 + 12) * 3600 * kTicksPerSecond;

// The game seeds its dice from the local clock whenever it picks a floor, so a clock that started at the same moment
// for every seed would make every run alike from the second floor on. Each seed after the first starts its clock a
// few ticks later, never a second, so the dates shown stay those of the first.
int64_t SimulatedStart(uint64_t seed) {
    return kSimulatedStartTicks + static_cast<int64_t>((seed - 1) % kTicksPerSecond);
}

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
    return localClock ? localClock()
                      : SimulatedStart(World::Current().Setup().seed) +
                            static_cast<int64_t>(TheClock().real * kTicksPerSecond);
}

}  // namespace ember::Time
