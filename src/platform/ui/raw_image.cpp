/*
 * Paints one rectangle from a texture, as a quad or as a fan cut to an ellipse, or else fills it
 * with a tiled sprite, which `round` leaves uncut.
 */
#include "platform/ui/raw_image.h"

#include "platform/ui/draw/brush.h"
#include "platform/ui/draw/sprite_mesh.h"

namespace ember::ui {

void RawImage::Paint(Brush& brush, const Box& box) const {
    if (!texture) {
        if (pattern.empty()) return;
        const SpriteMesh mesh = TileSprite(brush, pattern, box, color, uvSize, uvOffset);
        return brush.Draw({mesh.page}, mesh.quads);
    }
    // `where` is within the unit square, y up; a texture's v runs down.
    const auto vertex = [&](Vec2 where) {
        // With offset 0.25 and size 0.5, the corner (0, 0) reads u 0.25 and v 0.75.
        const Vec2 uv = uvOffset + where * uvSize;
        return Vertex{box.min + where * box.Size(), {uv.x, 1 - uv.y}, color};
    };
    std::vector<Vertex> quads;
    if (round) {
        constexpr int kSides = 48;
        const auto rim = [&](int side) {
            const float angle = static_cast<float>(side) * 2 * kPi / kSides;
            return vertex(Vec2(std::cos(angle), std::sin(angle)) * 0.5f + 0.5f);
        };
        // Each quad covers two slices from the centre, hence the steps of two: 24 quads, the last
        // ending at side 48, where the rim began.
        for (int side = 0; side < kSides; side += 2)
            quads.insert(quads.end(), {vertex(Vec2(0.5f)), rim(side), rim(side + 1), rim(side + 2)});
    } else {
        quads = {vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})};
    }
    brush.Draw({.texture = texture}, quads);
}

}  // namespace ember::ui
