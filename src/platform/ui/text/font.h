#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/draw/atlas.h"

namespace ember::ui {

// Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t id = 0;
    std::size_t character = 0;  // The first of those it stands for.
    float advance = 0;
    Vec2 offset{0};
};

struct GlyphPicture {
    AtlasRegion region;
    Box box;  // Pixels from the pen, y up.
};

// One face of a font file.
class Font {
public:
    // Glyphs are kept at this many positions within a pixel, which keeps small text evenly spaced.
    static constexpr int kSubpixels = 3;

    // Throws std::runtime_error, naming the package to install.
    Font(const std::string& file, int faceIndex, std::string_view package);
    ~Font();

    bool Has(char32_t character) const;
    // Shapes `count` characters from `first`; the rest of the text is their context.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, std::size_t first, std::size_t count) const;
    // The glyph, grown by `outline` pixels all round, in the atlas.
    const GlyphPicture& Picture(std::uint32_t id, float pixelSize, int subpixel, float outline);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace ember::ui
