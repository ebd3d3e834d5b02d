#pragma once

#include "platform/ui/control.h"

namespace ember::ui {

// A window on its first child, which drags, flings and the wheel move. The content is as wide as
// the view and as long as it needs to be (or the other way round, when horizontal).
class ScrollView : public Widget<ScrollView, Control> {
public:
    // The first child: add the rows to this.
    Entity& Content() const;

    // 0 is the top or left end, 1 the other.
    void ScrollTo(float fraction);
    void ScrollToStart() { ScrollTo(0); }
    // Scrolls so that the descendant is as near the middle as the ends allow.
    void Reveal(Entity& descendant);
    // Scrolls as little as brings all of the descendant into sight.
    void KeepInView(Entity& descendant);
    void ScrollBy(float units);

    // For layout: takes the lengths and returns how far the content is moved.
    float Settle(float viewLength, float contentLength);

    void Adjust(Look&) const override {}
    void Paint(Brush& brush, const Box& box) const override;
    bool Paints() const override { return true; }
    void OnPointerDown(const Pointer&) override { speed = 0; }
    void OnPointerDrag(const Pointer& pointer) override;
    bool KeepsDrags() const override { return true; }

    bool horizontal = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { speed = 0; }

private:
    float offset = 0;
    float wantedFraction = -1;  // Until layout has measured the content.
    float view = 0;
    float range = 0;
    float speed = 0;
    float dragged = 0;  // In this frame.
};

}  // namespace ember::ui
