#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/widget.h"

namespace ember::ui {

struct TextBlock;

enum class Typeface { Body, Bold, Heading };

// The language code ("EN", "JP", "CH2") whose forms of the Han characters are drawn.
void SetTextLanguage(std::string_view code);

// Shaped text in any of the game's languages. It understands nested <size=N>, <color=#rrggbb[aa]>
// and <b>, and line breaks. It wraps at its width and shrinks until it fits its rectangle.
class Text : public Widget<Text> {
public:
    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }
    // The text without its tags.
    std::string PlainText() const;
    // The room it takes at full size, without wrapping. Known at once.
    Vec2 PreferredSize() const { return Measure(0); }
    // How far it shrinks to fit a rectangle of this size: 1 when it fits as it is.
    float ShrinkIn(Vec2 size) const;

    Text& Font(float points) { return fontSize = points, *this; }
    Text& Face(Typeface typeface) { return face = typeface, *this; }
    Text& Tint(Color tint) { return color = tint, *this; }
    Text& Align(Anchor where) { return align = where, *this; }
    Text& Outlined(float width = 2) { return outline = width, *this; }
    Text& OneLine() { return wraps = false, *this; }

    Vec2 Measure(float width) const override;
    void Paint(Brush& brush, const Box& box) const override;
    bool Paints() const override { return true; }
    // Makes the glyphs of `mayShow` at every size that a text in the world can be drawn at.
    void RehearseEverySize() const;

    float fontSize = 20;
    Typeface face = Typeface::Body;
    Color color{1, 1, 1, 1};
    Anchor align = Anchor::Center;
    bool wraps = true;
    float outline = 0;
    Color outlineColor{0.04f, 0.03f, 0.03f, 0.9f};
    std::string language;  // Overrides the game's, for a list of languages.
    // What it may show later, made by the interface's rehearsal so that its first showing draws no glyph. A text in
    // the world takes a size that follows the camera and its scale, so there they are made at each size it can reach.
    std::string mayShow;

private:
    struct Placed;

    // Its own language, else the game's.
    const std::string& LanguageCode() const;
    TextBlock& Block() const;
    void MakeGlyphs(float density) const;
    const Placed& PlacedAt(TextBlock& shaped, Vec2 room, Vec2 topLeft, float density) const;

    std::string text;
    mutable std::shared_ptr<TextBlock> block;
    mutable std::shared_ptr<const Placed> placed;
};

}  // namespace ember::ui
