#pragma once

#include <string>
#include <vector>

#include "platform/ui/geometry.h"

namespace ember::ui {

class Brush;

// The quads that show a sprite in a rectangle.
struct SpriteMesh {
    int page = -1;
    std::vector<Vertex> quads;
    std::vector<Vertex> plainQuads;  // Those that need no texture.
};

// An empty name gives a plain rectangle. An unknown one is a logged error, once.
SpriteMesh StretchSprite(const Brush& brush, const std::string& sprite, Box box, Color color);
// Repeats the sprite at its own size, or so that `repeats` of it cover the box, moved by `shift` repeats.
SpriteMesh TileSprite(const Brush& brush, const std::string& sprite, const Box& box, Color color,
                      Vec2 repeats = Vec2(0), Vec2 shift = Vec2(0));

// Keeps what lies inside `window` of convex quads.
void Crop(std::vector<Vertex>& quads, const Box& window);
// Keeps the sector of convex quads that starts at twelve o'clock; a negative `turns` runs anticlockwise.
void CropToSector(std::vector<Vertex>& quads, Vec2 center, float turns);

}  // namespace ember::ui
