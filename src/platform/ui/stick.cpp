/*
 * Turns a finger or the keys into axes within the unit circle and places the base and knob to
 * match. Show sets the centre, axes and both pictures together, and pressing, dragging, leaning
 * and releasing all go through it. While held is set, the finger has precedence over Lean.
 */
#include "platform/ui/stick.h"

#include "platform/ui/interface.h"

namespace ember::ui {
namespace {

Vec2 WithinUnitCircle(Vec2 direction) {
    // Only shortens: (0.3, 0) stays as it is, while (3, 4) becomes (0.6, 0.8).
    return direction / std::max(glm::length(direction), 1.0f);
}

}  // namespace

void Stick::OnEnable() {
    Interface::Get().stick = this;
    Release();
}

void Stick::OnDisable() {
    // Not Release, which would leave a fixed base active.
    held = false;
    axes = Vec2(0);
    if (base) base->SetActive(false);
}

void Stick::SetFixed(bool value) {
    fixed = value;
    Release();
}

void Stick::Release() {
    held = false;
    Show(home, Vec2(0), false);
}

void Stick::Lean(Vec2 direction) {
    if (!held && direction != axes) Show(home, direction, direction != Vec2(0));
}

void Stick::OnPointerDown(const Pointer& pointer) {
    held = true;
    center = fixed ? home : pointer.position - pointer.box.min;
    OnPointerDrag(pointer);
}

void Stick::OnPointerDrag(const Pointer& pointer) {
    if (!held) return;
    const Vec2 finger = pointer.position - pointer.box.min;
    const Vec2 direction = WithinUnitCircle((finger - center) / radius);
    // A floating base is towed behind a finger that leaves it.
    Show(fixed ? home : finger - direction * radius, direction, true);
}

void Stick::Show(Vec2 baseCenter, Vec2 direction, bool inUse) {
    center = baseCenter;
    axes = WithinUnitCircle(direction);
    if (base) base->SetLocalPosition({center, 0}).SetActive(fixed || inUse);
    if (knob) knob->SetLocalPosition({axes * radius, 0});
}

Vec2 StickAxes() {
    const Ref<Stick>& stick = Interface::Get().stick;
    return stick ? stick->Axes() : Vec2(0);
}

}  // namespace ember::ui
