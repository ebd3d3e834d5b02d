/*
 * Paints an image by turning its sprite into quads, cutting them to the filled fraction, applying
 * the brush's effects and drawing the textured and the plain ones separately. The cut comes before
 * the effects because it is measured against the box that the mesh was built from.
 */
#include "platform/ui/image.h"

#include "platform/ui/draw/brush.h"
#include "platform/ui/draw/sprite_book.h"
#include "platform/ui/draw/sprite_mesh.h"

namespace ember::ui {
namespace {

void KeepFraction(std::vector<Vertex>& quads, const Box& box, Image::Mode mode, float fill) {
    // Reaches one box size past each side, so the sides that a mode does not move cut nothing.
    Box window{box.min - box.Size(), box.max + box.Size()};
    switch (mode) {
        case Image::Mode::Whole:
        case Image::Mode::Tiled: return;
        case Image::Mode::FillClockwise: return CropToSector(quads, box.Center(), fill);
        case Image::Mode::FillAnticlockwise: return CropToSector(quads, box.Center(), -fill);
        case Image::Mode::FillRight: window.max.x = Lerp(box.min.x, box.max.x, fill); break;
        // Runs from the right edge: for x from 0 to 100, a fill of 0.25 keeps 75 to 100.
        case Image::Mode::FillLeft: window.min.x = Lerp(box.max.x, box.min.x, fill); break;
        case Image::Mode::FillUp: window.max.y = Lerp(box.min.y, box.max.y, fill); break;
    }
    Crop(quads, window);
}

}  // namespace

bool SpriteExists(const Sprite& sprite) {
    return SpriteBook::Shared().Find(sprite) != nullptr;
}

void Image::Paint(Brush& brush, const Box& whole) const {
    const Box box{whole.min + inset, whole.max - inset};
    if (brush.rehearsing)
        for (const Sprite& later : mayShow) StretchSprite(brush, later, box, color);
    // Needs Whole and Tiled to stay ahead of the fill modes in the enum.
    const bool filled = mode >= Mode::FillRight;
    // Written as a negation so that a NaN fill draws nothing either.
    if (color.a <= 0 || (filled && !(fill > 0))) return;
    SpriteMesh mesh =
        mode == Mode::Tiled ? TileSprite(brush, sprite, box, color) : StretchSprite(brush, sprite, box, color);
    for (std::vector<Vertex>* quads : {&mesh.quads, &mesh.plainQuads}) {
        if (fill < 1) KeepFraction(*quads, box, mode, fill);
        brush.ApplyEffects(*quads);
    }
    brush.Draw({mesh.page}, mesh.quads, additive);
    brush.DrawPlain(mesh.plainQuads, additive);
}

}  // namespace ember::ui
