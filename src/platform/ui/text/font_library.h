#pragma once

#include <string>
#include <string_view>

namespace ember::ui {

class Font;
enum class Typeface;

// The first font of the typeface's fixed list that has the character, or else the list's first.
// Fonts are opened when first needed.
Font& FontFor(char32_t character, Typeface face, std::string_view language);

// The characters of a text that no font can draw.
std::string MissingGlyphs(std::string_view text, std::string_view language);

// Throws std::runtime_error, naming the package to install, unless every font is there.
void RequireFonts();

}  // namespace ember::ui
