#pragma once

#include "platform/ui/control.h"

namespace ember::ui {

// The on-screen joystick. Its own rectangle is the area that takes the finger.
class Stick : public Widget<Stick, Control> {
public:
    // x is "Horizontal" and y "Vertical", within the unit circle.
    Vec2 Axes() const { return axes; }
    // Fixed: the base stays at home and in sight. Floating: it comes to the finger and hides after.
    void SetFixed(bool value);
    // Lets go of the finger that holds it.
    void Release();
    // Moves it without a finger, for the keys.
    void Lean(Vec2 direction);

    void Adjust(Look&) const override {}
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp() override { Release(); }
    bool KeepsDrags() const override { return true; }

    Ref<Entity> base;  // A child, anchored bottom left with its pivot in its middle.
    Ref<Entity> knob;  // A child of the base.
    Vec2 home{170, 160};
    float radius = 64;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(Vec2 center, Vec2 direction, bool inUse);

    Vec2 axes{0};
    Vec2 center{0};
    bool fixed = false;
    bool held = false;
};

// The axes of the stick on screen; zero when there is none.
Vec2 StickAxes();

}  // namespace ember::ui
