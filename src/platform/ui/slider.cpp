#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/image.h"

namespace ember::ui {
namespace {

constexpr float kKeyStep = 0.1f;
// Below this share of a step, a value counts as lying on the step it is next to.
constexpr float kOnStep = 1e-3f;

}  // namespace

void Slider::SetValue(float fraction, bool notify) {
    const float before = std::exchange(value, Clamp01(fraction));
    if (bar) bar->fill = value;
    if (handle) handle->anchor.x = value;
    if (notify && value != before) onChange(value);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    SetValue(InverseLerp(pointer.box.min.x + endMargin, pointer.box.max.x - endMargin, pointer.position.x));
}

bool Slider::Step(Key arrow) {
    if (arrow != Key::Left && arrow != Key::Right) return false;
    // To the next whole step that way, counted from 0: adding steps up would leave a trace of rounding at the ends,
    // and a volume's 0 is silence only when it is exactly 0.
    const float steps = value / kKeyStep;
    SetValue((arrow == Key::Right ? std::floor(steps + kOnStep) + 1 : std::ceil(steps - kOnStep) - 1) * kKeyStep);
    return true;
}

}  // namespace ember::ui
