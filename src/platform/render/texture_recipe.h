#pragma once

#include <string_view>
#include <vector>

#include "platform/render/formula.h"
#include "platform/render/texture.h"

namespace ember {

// A texture written as formulas (see formula.h) in assets/textures/<name>.json:
//
//   "size"     pixels, one number or [width, height]; 64 unless given
//   "repeats"  tiles instead of stopping at its edge
//   "covers"   see TextureOptions
//   "let"      {"name": formula, ...}: values for the formulas after them
//   "value"    formula, 0..1: the place on the ramp; 1 unless given
//   "ramp"     evenly spaced colours; black to white unless given
//   "alpha"    formula; 1 unless given
//
// Every formula knows u and v (0..1 from the top left), x and y (-1..1 from the centre, y up), r (the distance from
// the centre) and a (the angle as a fraction of a turn, clockwise from the top).
class TextureRecipe {
public:
    // Throws DataError.
    explicit TextureRecipe(std::string_view name);

    Bitmap Paint() const;

    int width;
    int height;
    TextureOptions options;

private:
    // The "let" formulas, then value, then alpha.
    std::vector<Formula> formulas;
    std::vector<Color> ramp;
};

}  // namespace ember
