#pragma once

#include <string>
#include <vector>

#include "platform/ui/widget.h"

namespace ember::ui {

// A picture, by name; empty for none. It is one of
//   - a drawing of assets/ui/sprites/ ("panel", "gold", "star"; the format is in sprite_book.h),
//   - an icon outline, plain or with a palette or colour: "broadsword", "fireball:fire", "key:#ffcc66".
using Sprite = std::string;

bool SpriteExists(const Sprite& sprite);

// Shows a sprite, or a plain rectangle when it has none. Sprites with borders are sliced, and the
// icon outlines keep their shape.
class Image : public Widget<Image> {
public:
    enum class Mode {
        Whole,
        Tiled,
        FillRight,  // The modes from here on show the fraction `fill`.
        FillLeft,
        FillUp,
        FillClockwise,  // From twelve o'clock.
        FillAnticlockwise,
    };

    Image& Tint(Color tint) { return color = tint, *this; }
    Image& Drawn(Mode how) { return mode = how, *this; }
    Image& Additive() { return additive = true, *this; }
    Image& Blocking() { return catchesInput = true, *this; }

    void Paint(Brush& brush, const Box& box) const override;
    bool Paints() const override { return true; }
    bool Catches() const override { return catchesInput; }

    Sprite sprite;
    // What play may give it later. Only the interface's rehearsal paints these, so that they are in the atlas
    // before the window first shows one.
    std::vector<Sprite> mayShow;
    Color color{1, 1, 1, 1};
    Mode mode = Mode::Whole;
    float fill = 1;
    float inset = 0;  // Draws it this far inside its rectangle: a small icon on a large touch target.
    bool additive = false;
    bool catchesInput = false;
};

}  // namespace ember::ui
