/*
 * Runs a slot's clicks, its drag and drop, and its delayed tooltip, leaving what these mean to the
 * virtual methods of derived slots.
 */
#include "platform/ui/slot.h"

#include "platform/scene/time.h"
#include "platform/ui/interface.h"

namespace ember::ui {

void Slot::OnPointerClick() {
    if (IsAssigned()) onFeedback();
    OnTap();
}

void Slot::OnPointerDrag(const Pointer& pointer) {
    if (!KeepsDrags()) return;
    dropPoint = pointer.screen;
    if (iconGraphic) iconGraphic->GetEntity().SetLocalPosition({pointer.position - pointer.box.Center(), 0});
}

void Slot::OnPointerUp() {
    // Empty unless a drag was taken, so a plain press ends here.
    if (!dropPoint) return;
    const auto dropped = *dropPoint;
    dropPoint.reset();
    if (iconGraphic) iconGraphic->GetEntity().SetLocalPosition(kZero);
    // The cast gives null for a control that is not a slot, and the drop then only returns the
    // icon.
    auto* other = dynamic_cast<Slot*>(Interface::Get().ControlAt(dropped));
    if (other && other != this && CanSwapWith(*other)) SwapWith(*other);
}

void Slot::OnUpdate() {
    hoverSeconds = hovered && fingers == 0 ? hoverSeconds + Time::RealDelta() : 0;
    const bool due = hoverSeconds > tooltipDelay;
    // Calls OnTooltip only when the state flips, not in each frame.
    if (std::exchange(tooltipShown, due) != due) OnTooltip(due);
}

}  // namespace ember::ui
