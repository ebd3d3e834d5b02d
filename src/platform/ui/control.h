#pragma once

#include <functional>

#include "platform/input/input_frame.h"
#include "platform/ui/signal.h"
#include "platform/ui/widget.h"

namespace ember::ui {

// A finger as a control sees it, in the control's own units.
struct Pointer {
    Vec2 position{0};
    Vec2 delta{0};
    Box box;         // The control's rectangle.
    Vec2 screen{0};  // In pixels.
};

// Something that answers fingers. Disabled, it is not there for them and looks as usual; not
// interactable, it is greyed out and swallows them. Greyed, it looks not interactable but still answers, as a step
// that cannot be paid for yet and says so when pressed.
class Control : public Element {
public:
    bool Catches() const override { return true; }
    void Adjust(Look& look) const override;

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    // Comes once for each down, also when the control was hidden or the window lost the focus.
    virtual void OnPointerUp() {}
    // The finger rose over the control without having become a drag of something else.
    virtual void OnPointerClick() {}
    // A control that does not keep drags loses the finger to a scroll view around it.
    virtual bool KeepsDrags() const { return false; }
    // Whether using it does anything.
    virtual bool IsBound() const { return true; }
    // An arrow while the keys' mark is on it: true where it changes the control (a slider's value) instead of moving
    // the mark away.
    virtual bool Step(Key /*arrow*/) { return false; }
    // Whether Enter presses it while the keys' mark is on it, as a finger would.
    virtual bool TakesConfirm() const { return true; }
    // Whether it acts for as long as a finger stays on it (the attack, a skill), rather than only on its click.
    virtual bool ActsWhileHeld() const { return false; }

    bool AnswersTo(Key pressed) const { return pressed == key || pressed == secondKey; }

    bool interactable = true;
    bool greyed = false;
    Key key = Key::None;  // Presses it, while a finger could.
    Key secondKey = Key::None;
    bool showsFeedback = true;  // Lights up under the mouse and sinks under a finger.
    Signal<> onFeedback;        // For the click sound.

    int fingers = 0;  // Kept by the dispatcher, as is `hovered`.
    bool hovered = false;
};

// A handler that calls `method` on `target` with the given arguments, then with the event's.
template <class Target, class Method, class... Bound>
auto Call(Target& target, Method method, Bound... bound) {
    return
        [ref = Ref<Target>(target), method, bound...](auto... event) { std::invoke(method, *ref, bound..., event...); };
}

}  // namespace ember::ui
