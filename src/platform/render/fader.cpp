/*
 * Advances a clock on each update and writes the level it gives to the renderers until the fade is
 * over.
 */
#include "platform/render/fader.h"

#include "platform/render/renderer.h"
#include "platform/scene/entity.h"
#include "platform/scene/time.h"

namespace ember {

void Fader::Restart() {
    time = 0;
    Apply();
}

void Fader::SetTotalSeconds(float seconds) {
    times.hold = std::max(seconds - times.delay - times.in - times.out, 0.0f);
}

void Fader::OnUpdate() {
    if (FadedOut()) return;
    time += Time::Delta();
    Apply();
}

void Fader::Apply() {
    // The comparison comes first so that a ramp of zero length gives 1, not 0 / 0.
    const auto ramp = [](float elapsed, float length) { return elapsed >= length ? 1 : Clamp01(elapsed / length); };
    const float shown = time - times.delay;
    // With the default times, 1.45 s gives 1 - 0.5 = 0.5.
    const float level = ramp(shown, times.in) - ramp(shown - times.in - times.hold, times.out);
    for (const Ref<Renderer>& renderer : GetEntity().GetAllInChildren<Renderer>(true)) {
        (channel == Channel::Tint ? renderer->material.tint.a : renderer->material.alpha) = level;
    }
}

}  // namespace ember
