#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/bitmap.h"

namespace ember {

class Json;

// A repeating picture of paving, masonry or soil. The members are the keys of a row of assets/dungeons/surfaces.json;
// lengths are metres and amounts run from 0 to 1.
struct SurfaceRecipe {
    static SurfaceRecipe Read(const Json& row);

    float metres = 12;              // the side of the picture
    glm::ivec2 grid{1, 1};          // cells across and down; 1 x 1 is bare soil
    std::vector<glm::ivec2> sizes;  // of cut stones, in cells; without any the stones are irregular
    std::vector<Color> stones;      // each stone takes one of these colours
    Color joint{0.1f, 0.1f, 0.1f, 1};
    float jointWidth = 0.03f;
    float ragged = 0.04f;  // how far edges wander
    float missing = 0;     // the share of stones that are gone, leaving the joint's filling
    float cracks = 0;
    float grain = 0.3f;
    float ripples = 0;                  // wind-blown ridges, for sand and snow
    Color growth{0.2f, 0.3f, 0.1f, 1};  // moss, frost or dirt, which starts in the joints
    float overgrown = 0;
    std::uint32_t seed = 0;
};

int SurfacePixels(const SurfaceRecipe& recipe);
Bitmap PaintSurface(const SurfaceRecipe& recipe);

}  // namespace ember
