#pragma once

#include "platform/scene/component.h"
#include "platform/ui/forward.h"

// On a canvas that is fitted to the screen's height, these make room on screens narrower than 16:9, or swell as
// another canvas does. The window may change its shape after they are created, so each follows the factor of the
// shape it now has.
namespace ember {

class ShapeFollower : public Component {
public:
    void OnCreate() override { Follow(); }

protected:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }
    // The factor for the window's shape now.
    virtual float Factor() const = 0;
    // Multiplies what it scales by this much more.
    virtual void Scale(float by) = 0;

private:
    void Follow();

    float applied = 1;  // The factor in what it scales.
};

// Shrinks by the screen's narrowness against 16:9.
class NarrowScreenFollower : public ShapeFollower {
    float Factor() const override;
};

// Swells by as much as `canvas` is drawn larger than its fit (ui::Canvas::leastDensity), so that a picture laid from
// a canvas fitted otherwise over one of that canvas's controls stays the control's size.
class CanvasSwellFollower : public ShapeFollower {
public:
    Ref<ui::Canvas> canvas;

private:
    float Factor() const override;
};

// Shrinks the entity's local scale.
class UI_Scaler : public NarrowScreenFollower {
    void Scale(float by) override;
};

// Shrinks the cells of the grid on the same entity.
class UI_GridScaler : public NarrowScreenFollower {
    void Scale(float by) override;
};

// Swells the entity's local scale.
class CanvasSwell : public CanvasSwellFollower {
    void Scale(float by) override;
};

// Swells the cells of the grid on the same entity.
class CanvasGridSwell : public CanvasSwellFollower {
    void Scale(float by) override;
};

}  // namespace ember
