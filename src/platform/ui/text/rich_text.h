#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace ember::ui {

struct TextStyle {
    float size = 0;  // 0: the text's own.
    std::optional<Color> color{};
    bool bold = false;
};

// Characters with their tags taken out. Every kind of line end has become '\n'.
struct RichText {
    std::u32string characters;
    std::vector<TextStyle> styles;  // One for each character.
};

// A tag that is not understood stays as it is written; invalid UTF-8 becomes U+FFFD.
RichText ParseRichText(std::string_view text);

std::string ToUtf8(std::u32string_view characters);

}  // namespace ember::ui
