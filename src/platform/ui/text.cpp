#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/brush.h"
#include "platform/ui/layout_tree.h"
#include "platform/ui/text/text_block.h"

namespace ember::ui {
namespace {

constexpr float kHalfCapHeight = 0.36f;  // Ems; capitals are centred in their line.
constexpr float kLargestGlyph = 200;     // Pixels; larger text is scaled up from this.

// Glyphs this large stand on whole pixels: a third of one does not show, and each position is a picture of its own.
constexpr float kWholePixelGlyph = 64;

int Subpixels(float em) {
    return em < kWholePixelGlyph ? Font::kSubpixels : 1;
}

struct TextLanguage {
    std::string code = "EN";
};

struct GlyphQuads {
    std::vector<Vertex> vertices;
    std::vector<int> pages;
};

// Glyphs are placed in whole pixels from `topLeft`, so that they are sharp when that is a pixel's corner.
GlyphQuads Place(const Text& text, const TextBlock& block, const TextBlock::Fitted& fitted, Vec2 topLeft, float density,
                 bool asOutline) {
    GlyphQuads quads;
    const float toPixels = fitted.scale * density;
    float top = 0;
    for (const TextBlock::Line& line : fitted.lines) {
        const float baseline = std::round((top + line.Height() / 2 + line.fontSize * kHalfCapHeight) * toPixels);
        float pen = (fitted.size.x - line.width) * Fractions(text.align).x * toPixels;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const TextBlock::Glyph& glyph = block.glyphs[i];
            const float em = glyph.size * toPixels;
            const float steps = Subpixels(em);
            const float x = std::round((pen + glyph.offset.x * em) * steps) / steps;
            const Vec2 origin(std::floor(x), std::round(glyph.offset.y * em) - baseline);
            pen += glyph.advance * em;

            const auto subpixel = static_cast<int>(std::lround((x - origin.x) * Font::kSubpixels));
            const GlyphPicture& picture =
                glyph.font->Picture(glyph.id, em, subpixel, asOutline ? text.outline * toPixels : 0);
            if (picture.box.Empty()) continue;
            const std::optional<Color>& own = block.rich.styles[glyph.character].color;
            Color color = asOutline ? text.outlineColor : own.value_or(text.color);
            if (asOutline || own) color.a *= text.color.a;
            AppendQuad(quads.vertices,
                       {topLeft + (origin + picture.box.min) / density, topLeft + (origin + picture.box.max) / density},
                       picture.region.uv, color);
            quads.pages.push_back(picture.region.page);
        }
        top += line.Height();
    }
    return quads;
}

// A run of glyphs on one page goes to the brush at once, as glyph by glyph it would join one batch anyway.
void Draw(Brush& brush, const GlyphQuads& quads) {
    for (std::size_t first = 0, end = 0; first < quads.pages.size(); first = end) {
        while (end < quads.pages.size() && quads.pages[end] == quads.pages[first]) ++end;
        brush.Draw({quads.pages[first]}, std::span(quads.vertices).subspan(first * 4, (end - first) * 4));
    }
}

}  // namespace

// The glyphs as last placed, with all that placed them. Most texts stand still from frame to frame, and looking up
// each glyph's picture is most of a text's painting. The block is held so that no new one takes its address.
struct Text::Placed {
    std::shared_ptr<TextBlock> block;
    Vec2 room;
    Vec2 topLeft;
    float density;
    int atlasGeneration;
    Color color;
    Color outlineColor;
    float outline;
    Anchor align;
    GlyphQuads outlined;
    GlyphQuads letters;

    bool Places(const Text& text, Vec2 newRoom, Vec2 newTopLeft, float newDensity) const {
        return block == text.block && room == newRoom && topLeft == newTopLeft && density == newDensity &&
               atlasGeneration == Atlas::Shared().Generation() && color == text.color &&
               outlineColor == text.outlineColor && outline == text.outline && align == text.align;
    }
};

void SetTextLanguage(std::string_view code) {
    Global<TextLanguage>().code = code;
}

const std::string& Text::LanguageCode() const {
    return language.empty() ? Global<TextLanguage>().code : language;
}

TextBlock& Text::Block() const {
    const std::string& code = LanguageCode();
    const auto current = [&](const TextBlock::Source& source) {
        return source.text == text && source.fontSize == fontSize && source.face == face && source.language == code &&
               source.wraps == wraps;
    };
    if (!block || !current(block->source))
        block = std::make_shared<TextBlock>(TextBlock::Source{text, fontSize, face, code, wraps});
    return *block;
}

std::string Text::PlainText() const {
    return ToUtf8(ParseRichText(text).characters);
}

float Text::ShrinkIn(Vec2 size) const {
    return Block().Fit(size).scale;
}

Vec2 Text::Measure(float width) const {
    if (text.empty()) return Vec2(0);
    const TextBlock::Fitted& fitted = Block().Fit({width, 0});
    return glm::ceil(fitted.size * fitted.scale);
}

void Text::Paint(Brush& brush, const Box& box) const {
    if (brush.rehearsing && !mayShow.empty()) MakeGlyphs(std::min(brush.Density(), kLargestGlyph / fontSize));
    if (text.empty() || color.a <= 0) return;
    TextBlock& shaped = Block();
    const TextBlock::Fitted& fitted = shaped.Fit(box.Size());
    const Vec2 size = fitted.size * fitted.scale;
    const Vec2 topLeft = brush.Snap(box.min + (box.Size() - size) * Fractions(align) + Vec2(0, size.y));
    float largest = fontSize;
    for (const TextBlock::Line& line : fitted.lines) largest = std::max(largest, line.fontSize);
    const float density = std::min(brush.Density(), kLargestGlyph / largest);

    const Placed& glyphs = PlacedAt(shaped, box.Size(), topLeft, density);
    if (outline > 0) Draw(brush, glyphs.outlined);
    // A copy, since the effects may move the letters differently in every frame.
    GlyphQuads letters = glyphs.letters;
    brush.ApplyEffects(letters.vertices);
    Draw(brush, letters);
}

const Text::Placed& Text::PlacedAt(TextBlock& shaped, Vec2 room, Vec2 topLeft, float density) const {
    if (placed && placed->Places(*this, room, topLeft, density)) return *placed;
    const TextBlock::Fitted& fitted = shaped.Fit(room);
    // A new one rather than this one changed, since a copy of this text may share it.
    placed = std::make_shared<const Placed>(
        Placed{block, room, topLeft, density, Atlas::Shared().Generation(), color, outlineColor, outline, align,
               outline > 0 ? Place(*this, shaped, fitted, topLeft, density, true) : GlyphQuads{},
               Place(*this, shaped, fitted, topLeft, density, false)});
    return *placed;
}

void Text::RehearseEverySize() const {
    if (mayShow.empty()) return;
    const float largest = kLargestGlyph / fontSize;
    for (float step = kSmallestWorldDensity;; step *= 2) {
        MakeGlyphs(std::min(step, largest));
        if (step >= largest) break;
    }
}

// At every place within a pixel, since where a glyph falls depends on the characters before it.
void Text::MakeGlyphs(float density) const {
    const TextBlock shaped({mayShow, fontSize, face, LanguageCode(), false});
    for (const TextBlock::Glyph& glyph : shaped.glyphs) {
        const float em = glyph.size * density;
        for (int subpixel = 0; subpixel < Font::kSubpixels; subpixel += Font::kSubpixels / Subpixels(em)) {
            if (outline > 0) glyph.font->Picture(glyph.id, em, subpixel, outline * density);
            glyph.font->Picture(glyph.id, em, subpixel, 0);
        }
    }
}

}  // namespace ember::ui
