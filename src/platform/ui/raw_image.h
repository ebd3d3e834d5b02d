#pragma once

#include <memory>

#include "platform/ui/image.h"

namespace ember {
class Texture;
}

namespace ember::ui {

// Shows part of a texture (a camera's picture, say), or of an endless repetition of a sprite.
class RawImage : public Widget<RawImage> {
public:
    void Paint(Brush& brush, const Box& box) const override;
    bool Paints() const override { return true; }

    std::shared_ptr<Texture> texture;
    Sprite pattern;  // Used when there is no texture.
    Vec2 uvOffset{0};
    Vec2 uvSize{1};
    Color color{1, 1, 1, 1};
    bool round = false;  // Cuts a texture to the ellipse inside the rectangle.
};

}  // namespace ember::ui
