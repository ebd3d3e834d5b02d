#pragma once

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/rich_text.h"

namespace ember::ui {

// A text shaped once, and broken into lines for whatever room it is given.
struct TextBlock {
    // All that shaping depends on.
    struct Source {
        std::string text;
        float fontSize = 0;
        Typeface face = Typeface::Body;
        std::string language;
        bool wraps = true;
    };
    struct Glyph : ShapedGlyph {
        Font* font = nullptr;
        float size = 0;
        bool mayStartLine = false;
    };
    // Lengths are at full size.
    struct Line {
        std::size_t first = 0, end = 0;
        float width = 0;
        float fontSize = 0;  // The largest in it.

        float Height() const { return fontSize * 1.3f; }
    };
    struct Fitted {
        std::vector<Line> lines;
        Vec2 size{0};
        float scale = 1;
        bool splitsAWord = false;
    };

    explicit TextBlock(Source source);

    // The lines at the largest scale, up to 1, that fits. Zero on an axis sets no limit.
    const Fitted& Fit(Vec2 room);

    Source source;
    RichText rich;
    std::vector<Glyph> glyphs;

private:
    Fitted Break(float width) const;
    // The line from glyph `first` on: up to a line break, or to the last whole word that `width` holds. Where not one
    // word fits, it ends inside the word and sets `splitsAWord`.
    Line LineFrom(std::size_t first, float width, bool& splitsAWord) const;

    std::vector<std::pair<Vec2, Fitted>> fits;  // Layout asks for the same few rooms in every frame.
};

}  // namespace ember::ui
