#include "platform/ui/slider.h"

#include "platform/ui/image.h"

namespace ember::ui {
namespace {

constexpr float kKeyStep = 0.1f;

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
    SetValue(value + (arrow == Key::Right ? kKeyStep : -kKeyStep));
    return true;
}

}  // namespace ember::ui
