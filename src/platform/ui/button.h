#pragma once

#include "platform/ui/control.h"

namespace ember::ui {

class Text;

class Button : public Widget<Button, Control> {
public:
    // OnClick(window, &Window::Select, 3), or OnClick([] { ... }). Each call adds a handler.
    template <class Target, class Method, class... Bound>
    Button& OnClick(Target& target, Method method, Bound... bound) {
        return OnClick(Call(target, method, bound...));
    }
    Button& OnClick(std::function<void()> handler) { return onClick.Add(std::move(handler)), *this; }
    Button& Shortcut(Key first, Key second = Key::None) { return key = first, secondKey = second, *this; }

    // Clicks it from code, whatever its state, without a sound.
    void Press() { onClick(); }
    // The first text below it.
    Text& Label() const;

    void OnPointerDown(const Pointer&) override { onDown(); }
    void OnPointerUp() override { onUp(); }
    void OnPointerClick() override;
    bool IsBound() const override { return !onClick.Empty() || !onDown.Empty() || !onUp.Empty(); }
    bool ActsWhileHeld() const override { return !onDown.Empty(); }

    Signal<> onClick;
    Signal<> onDown;
    Signal<> onUp;
};

}  // namespace ember::ui
