#pragma once

#include "platform/ui/widget.h"

namespace ember::ui {

// Opens and closes its object with a fade, a slide and a swell, in real time. It starts closed, and
// is closed again whenever it is deactivated. A closed object stays active, unseen and untouchable.
class Tween : public Widget<Tween> {
public:
    // Opens and closes alternately.
    void OpenClose() { open ? Close() : Open(); }
    // Activates the object if need be.
    void Open();
    void Close();
    bool IsOpen() const { return open; }
    // Open, or still fading out.
    bool Shows() const { return open || progress > 0; }
    // Jumps to either end.
    void Snap(bool opened);

    void Adjust(Look& look) const override;

    float seconds = 0.3f;
    Vec2 closedShift{0};
    float closedScale = 0.85f;
    bool opensOnEnable = false;
    bool deactivatesWhenClosed = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Snap(false); }
    void OnUpdate() override;

private:
    bool open = false;
    float progress = 0;
};

}  // namespace ember::ui
