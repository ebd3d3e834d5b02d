#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/drawing.h"

namespace ember::ui {

// A box with its corners cut off square, as shares of a picture from its top left.
struct Octagon {
    std::array<Vec2, 8> corners;

    static Octagon Of(const Box& box) {
        const Vec2 a = box.min, b = box.max;
        return {{a, {b.x, a.y}, {b.x, a.y}, b, b, {a.x, b.y}, {a.x, b.y}, a}};
    }
    bool operator==(const Octagon&) const = default;
};

// A drawing as it lies in the atlas.
struct SpritePicture {
    AtlasRegion region;
    // The colours at the corners of a sliced sprite's middle, anticlockwise from the bottom left.
    std::array<Color, 4> middle;
    // As shares of the picture from its top left: all that lies outside `shown` or inside `hollow` is clear, and a
    // texel away from anything that is not, so that filtering reads nothing there either. Quads leave such parts out,
    // since on a software rasteriser every pixel they cover costs, clear or not.
    Box shown{Vec2(0), Vec2(1)};
    Box hollow{Vec2(0.5f), Vec2(0.5f)};
    // Tighter than those boxes: `outline` within `shown`, less its clear corners, and `inner` within the clear middle,
    // larger than `hollow`. Both are octagons from the left end of the top, clockwise (as the rows run down), whose
    // sides run the same eight ways; a side may have no length.
    Octagon outline = Octagon::Of(shown);
    Octagon inner = Octagon::Of(hollow);
};

// The clear parts of a premultiplied picture whose rows run down; `hollow` is empty unless it is worth a quad.
struct ClearParts {
    Box shown;
    Box hollow;
    Octagon outline = Octagon::Of(shown);
    Octagon inner = Octagon::Of(hollow);
};
ClearParts FindClearParts(const Bitmap& bitmap);

// Every sprite by name, drawn when first shown and again for each other size.
//
// Each file of assets/ui/sprites/ maps names to drawings, or to the name of another sprite:
//   "size": [w, h];  "bleed": room around it for shadows;  "keepsShape": never stretched out of shape;
//   "slice": the borders that keep their size (the middle must be a plain gradient);
//   "like": another drawing of the file, whose keys it takes;  "colors": {"$name": colour or list}
//   "layers", from the back, each with one of
//     "rect": [x, y, w, h, corner radius],  "circle": [x, y, radius],  "path": SVG path data,
//     "icon": an icon's outline, which is 512 units square;
//   and "fill": a colour, a list that runs down the shape, or a "$name";  "run": "down", "across" or "outward";
//   "line": the width of a line along the edge instead of a fill;  "grow": the same with the fill;
//   "blur";  "offset": [x, y];  "blend": "over", "inside" (only on what is there) or "erase".
// assets/ui/palettes.json gives the icons' palettes, as colours from top to bottom.
class SpriteBook {
public:
    static SpriteBook& Shared();

    // None when there is no such sprite.
    const Drawing* Find(const std::string& name);
    const SpritePicture& Picture(const Drawing& drawing, float density);
    // Of the drawings in assets/ui/sprites/.
    const std::vector<std::string>& DrawnNames() const { return drawnNames; }

private:
    SpriteBook();
    std::optional<Drawing> IconDrawing(const std::string& name) const;

    std::map<std::string, std::optional<Drawing>, std::less<>> drawings;
    std::map<std::string, std::string> aliases;
    std::map<std::string, std::vector<Color>> palettes;
    std::vector<std::string> drawnNames;
    std::map<std::pair<const Drawing*, float>, SpritePicture> pictures;
    int atlasGeneration = 0;
};

}  // namespace ember::ui
