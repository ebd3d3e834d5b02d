#pragma once

#include "platform/ui/control.h"
#include "platform/ui/image.h"

namespace ember::ui {

// A cell that shows one thing by its icon. The game's slots derive from it.
class Slot : public Widget<Slot, Control> {
public:
    virtual bool IsAssigned() const { return false; }
    virtual void OnTap() {}
    // The mouse has rested on it for `tooltipDelay` seconds, or has left again.
    virtual void OnTooltip(bool /*show*/) {}
    // A draggable slot that is dropped on another which it can swap with calls SwapWith.
    virtual bool CanSwapWith(const Slot& /*other*/) const { return false; }
    virtual void SwapWith(Slot& /*other*/) {}

    void OnPointerClick() override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp() override;
    bool KeepsDrags() const override { return draggable && IsAssigned(); }

    Ref<Image> iconGraphic;
    bool draggable = false;
    float tooltipDelay = 0.6f;

protected:
    void OnUpdate() override;

private:
    float hoverSeconds = 0;
    bool tooltipShown = false;
    std::optional<Vec2> dropPoint;
};

}  // namespace ember::ui
