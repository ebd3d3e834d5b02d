/*
 * Shapes a text once and then breaks it into lines for the room at hand. The constructor picks a
 * font for each character and shapes each run that shares one. LineFrom cuts a single line, Break
 * repeats that to the end of the text, and Fit calls Break at smaller and smaller scales until the
 * result fits. Glyphs and lines keep their full-size lengths throughout: Fit enlarges the room by
 * 1 / scale instead of shrinking the text.
 */
#include "platform/ui/text/text_block.h"

#include <algorithm>
#include <limits>

#include "platform/ui/text/font_library.h"
#include "platform/ui/text/line_breaks.h"

namespace ember::ui {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestScale = 0.2f;
// A word that is too long for its line shrinks this far before it is split instead.
constexpr float kScaleThatSplitsWords = 0.6f;
constexpr float kSlack = 0.1f;
constexpr std::size_t kFitsKept = 6;

}  // namespace

// `rich` is parsed from `source`, so `source` has to stay declared before it.
TextBlock::TextBlock(Source from) : source(std::move(from)), rich(ParseRichText(source.text)) {
    const std::u32string& characters = rich.characters;
    const std::vector<bool> starts = LineStarts(characters);
    std::vector<Font*> fonts;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        // Bold tags change the font of body text only; other typefaces keep their own.
        const bool bold = rich.styles[i].bold && source.face == Typeface::Body;
        fonts.push_back(&FontFor(characters[i], bold ? Typeface::Bold : source.face, source.language));
    }

    for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
        while (end < characters.size() && fonts[end] == fonts[first]) ++end;
        // Shape gets the whole text and a range, and its glyphs name their characters by index in
        // the whole text. The styles and starts are read with that index.
        for (const ShapedGlyph& shaped : fonts[first]->Shape(characters, first, end - first)) {
            // Where one character gives several glyphs in a row, only the first may start a line.
            const bool startsCluster = glyphs.empty() || glyphs.back().character != shaped.character;
            const float ownSize = rich.styles[shaped.character].size;
            glyphs.push_back({shaped, fonts[first], ownSize > 0 ? ownSize : source.fontSize,
                              startsCluster && starts[shaped.character]});
        }
    }
}

TextBlock::Line TextBlock::LineFrom(std::size_t first, float width, bool& splitsAWord) const {
    // Starting with the first glyph's size gives a line that holds only a line break its height.
    // `first` must be a valid glyph index.
    Line line{first, first, 0, glyphs[first].size};
    Line wholeWords = line;
    for (float pen = 0; line.end < glyphs.size(); ++line.end) {
        const Glyph& glyph = glyphs[line.end];
        const char32_t character = rich.characters[glyph.character];
        if (character == '\n') break;
        // The line as it stood before this word, to go back to if the word does not fit.
        if (glyph.mayStartLine) wholeWords = line;
        pen += glyph.advance * glyph.size;
        // Spaces move the pen but not the width, so those at the end of a line cannot make it too
        // wide.
        if (character == ' ') continue;
        // A line takes at least one glyph, however narrow the room, or Break would not advance.
        // Glyphs without an advance, such as combining marks, stay with what they follow.
        if (pen > width + kSlack && line.end > line.first && glyph.advance > 0) {
            if (wholeWords.end > wholeWords.first) return wholeWords;
            splitsAWord = true;
            return line;
        }
        line.fontSize = line.width == 0 ? glyph.size : std::max(line.fontSize, glyph.size);
        line.width = pen;
    }
    return line;
}

TextBlock::Fitted TextBlock::Break(float width) const {
    Fitted result;
    for (std::size_t next = 0; next < glyphs.size();) {
        const Line line = LineFrom(next, width, result.splitsAWord);
        const bool atLineEnd = line.end < glyphs.size() && rich.characters[glyphs[line.end].character] == '\n';
        // The line break is consumed with the line that it ends, so "a\n\nb" gives three lines.
        next = line.end + (atLineEnd ? 1 : 0);
        result.size = {std::max(result.size.x, line.width), result.size.y + line.Height()};
        result.lines.push_back(line);
    }
    return result;
}

const TextBlock::Fitted& TextBlock::Fit(Vec2 room) {
    for (const auto& [known, fitted] : fits) {
        if (known == room) return fitted;
    }
    constexpr float kEndless = std::numeric_limits<float>::max();
    Fitted fitted;
    for (float scale = 1;; scale *= kShrinkStep) {
        // In a room 100 wide, scale 0.5 breaks the lines at 200.
        fitted = Break(source.wraps && room.x > 0 ? room.x / scale : kEndless);
        fitted.scale = scale;
        // The air above the first line and below the last may hang over.
        const float inkHeight =
            fitted.size.y - (fitted.lines.empty() ? 0 : fitted.lines[0].Height() - fitted.lines[0].fontSize);
        const bool tooWide = room.x > 0 && fitted.size.x > room.x / scale + kSlack;
        const bool tooHigh = room.y > 0 && inkHeight > room.y / scale + kSlack;
        // A split word forces further shrinking only while the scale is above 0.6.
        const bool splitsEarly = fitted.splitsAWord && scale > kScaleThatSplitsWords;
        // Below a scale of 0.2 the result is taken even if it still does not fit, which also
        // bounds the loop.
        if (!(tooWide || tooHigh || splitsEarly) || scale < kSmallestScale) break;
    }
    // The oldest room makes way. A reference returned earlier may not outlive a call that adds a
    // room.
    if (fits.size() == kFitsKept) fits.erase(fits.begin());
    return fits.emplace_back(room, std::move(fitted)).second;
}

}  // namespace ember::ui
