/*
 * Moves the listed renderers onto the dissolve shader, each with its own random pattern offset,
 * then lowers the one power they share frame by frame until it falls below its end value.
 */
#include "combat/dissolve.h"

#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"

namespace ember {
namespace {

constexpr float kWholePower = 0.65f;
constexpr float kGonePower = 0.2f;

}  // namespace

void Dissolve::StartDissolve() {
    for (const auto& renderer : MeshRenderer) {
        Material& material = renderer->material;
        material.shader = dissolveShader;
        material.dissolveGlow = dissolveEmissionColor;
        material.dissolveThickness = -0.05f;
        material.dissolve.texture = dissolvePattern;
        material.dissolve.offset = Vec2{Random::Range(1.0f, 10.0f), Random::Range(1.0f, 10.0f)};
    }
    bDissolve = true;
    Start(Burn());
}

Routine Dissolve::Burn() {
    while (bDissolve) {
        sliceAmount -= Time::Delta() * dissolveSpeed;
        // At the default speed the slice loses 0.1 a second, so from 0 the power falls from 0.65
        // to 0.2 in about 5.7 seconds.
        const float power = kWholePower + sliceAmount * 0.7833269f;
        for (const auto& renderer : MeshRenderer) renderer->material.dissolvePower = power;
        bDissolve = power >= kGonePower;
        co_await NextFrame();
    }
}

}  // namespace ember
