#pragma once

#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/ui/geometry.h"

namespace ember::ui {

// One shape and its paint.
struct Layer {
    std::string shape;  // An SVG element, without its brackets and paint: `circle cx="8" cy="8" r="4"`.
    bool filled = true;
    float stroke = 0;  // The width of a line along the shape's edge.
    float blur = 0;
    Vec2 offset{0};
    std::vector<Color> colors;  // Evenly spaced from the shape's top to its bottom, unless said otherwise.
    enum class Run { Down, Across, Outward } run = Run::Down;
    enum class Blend { Over, Inside, Erase } blend = Blend::Over;
};

// A vector picture; y runs down.
struct Drawing {
    Vec2 size{0};
    float bleed = 0;  // How far it reaches beyond its size, for shadows.
    Vec2 slice{0};    // The borders that keep their size when it is stretched.
    bool keepsShape = false;
    std::vector<Layer> layers;
};

// Paints the drawing with its bleed, premultiplied, at `density` pixels per unit.
Bitmap Rasterise(const Drawing& drawing, float density);

}  // namespace ember::ui
