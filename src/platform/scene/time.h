#pragma once

#include <cstdint>

namespace ember::Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr int64_t kTicksPerSecond = 10'000'000;

// Scaled seconds of this frame; kFixedStep inside a fixed step.
float Delta();
float RealDelta();
// Scaled seconds since the start.
float Now();
// Real seconds since the start, as of this frame's beginning.
float RealNow();
// The local date and time, in 100 ns ticks since the year 1 began.
int64_t LocalTicks();
int64_t Frame();

float Scale();
// Takes effect with the next frame.
void SetScale(float scale);

}  // namespace ember::Time
