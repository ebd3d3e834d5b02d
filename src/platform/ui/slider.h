/*
 * A control that holds a value from 0 to 1 and reports its changes through onChange. Presses,
 * drags and the left and right keys all end in SetValue, which clamps the value, moves whichever
 * of bar and handle is set, and notifies only if the value differs from before.
 */
#pragma once

#include "platform/ui/control.h"

namespace ember::ui {

class Image;

// A value from 0 to 1 along its width.
class Slider : public Widget<Slider, Control> {
public:
    template <class Target, class Method, class... Bound>
    Slider& OnChange(Target& target, Method method, Bound... bound) {
        return OnChange(Call(target, method, bound...));
    }
    // Adds to the handlers already there and returns the slider, so calls can be chained.
    Slider& OnChange(std::function<void(float)> handler) { return onChange.Add(std::move(handler)), *this; }

    float Value() const { return value; }
    void SetValue(float fraction, bool notify = true);

    void OnPointerDown(const Pointer& pointer) override { OnPointerDrag(pointer); }
    void OnPointerDrag(const Pointer& pointer) override;
    bool KeepsDrags() const override { return true; }
    bool Step(Key arrow) override;
    bool TakesConfirm() const override { return false; }
    bool IsBound() const override { return !onChange.Empty(); }

    Signal<float> onChange;
    Ref<Image> bar;
    Ref<Rect> handle;
    float endMargin = 0;  // Between its edges and the ends of the handle's travel.

private:
    float value = 0;
};

}  // namespace ember::ui
