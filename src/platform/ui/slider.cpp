#include "platform/ui/slider.h"

#include "platform/ui/image.h"

namespace ember::ui {

void Slider::SetValue(float fraction, bool notify) {
    const float before = std::exchange(value, Clamp01(fraction));
    if (bar) bar->fill = value;
    if (handle) handle->anchor.x = value;
    if (notify && value != before) onChange(value);
}

void Slider::OnPointerDrag(const Pointer& pointer) {
    SetValue(InverseLerp(pointer.box.min.x + endMargin, pointer.box.max.x - endMargin, pointer.position.x));
}

}  // namespace ember::ui
