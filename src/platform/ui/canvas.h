#pragma once

#include "platform/ui/widget.h"

namespace ember::ui {

// The root of a tree of interface objects.
class Canvas : public Widget<Canvas> {
public:
    enum class Space {
        Overlay,  // Covers the screen.
        World,    // Its objects stand at their world poses, seen by the main camera; takes no input.
    };
    enum class Fit {
        Whole,   // At least 1280 x 720 units are on screen, at any shape of window.
        Height,  // Always 720 units high.
    };

    static constexpr Vec2 kDesignSize{1280, 720};

    Space space = Space::Overlay;
    Fit fit = Fit::Whole;
    // On a screen smaller than the design: the fewest pixels a unit that an overlay is drawn at, as long as the screen
    // still holds `leastRoom` of its units (0: as its fit has it). What fills it is then laid out in fewer units.
    float leastDensity = 0;
    Vec2 leastRoom{0};
    int order = 0;  // Higher is in front. World canvases lie behind every overlay.
    // World labels that give way (Rect::givesWay) are not drawn where they would cover this overlay's controls,
    // or what it marks as kept clear (Rect::keptClear).
    bool keepsWorldClear = false;

    // Pixels per unit of an overlay on a screen of this size.
    float Scale(Vec2 screen) const;
    // How many times larger than its fit it is drawn there, for its least density.
    float Swell(Vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ember::ui
