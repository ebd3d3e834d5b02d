/*
 * Turns tagged UTF-8 into characters with a style beside each, and characters back into UTF-8.
 * ParseRichText eats the text from the front: a tag changes what OpenTags holds, and a character
 * takes the style that the open tags give at that moment. Characters and styles grow together, so
 * one index serves both.
 */
#include "platform/ui/text/rich_text.h"

#include <algorithm>
#include <bit>

#include "platform/core/number_format.h"

namespace ember::ui {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// Counts the brackets too. A '<' with no '>' within these 24 bytes is plain text.
constexpr std::size_t kLongestTag = 24;
constexpr int kSmallestLegibleSize = 16;
constexpr int kLargestSize = 200;

// Needs a text that is not empty, and takes at least one byte, which is what ends the parser's
// loop. The byte that breaks a sequence is left for the next call, so a letter after a cut-off
// sequence survives.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: 0xE2 is 11100010, so 3. A count of 1 marks a
    // continuation byte with no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // For a length of 3 the mask is 0x0F, so E2 82 AC starts as 2 and grows to 0x82 and then
    // 0x20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character > 0x10FFFF ? kReplacement : character;
}

// The tags that are open. Each kind nests by itself, and a stray closing tag does nothing.
class OpenTags {
public:
    // False when `tag` is not one.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Held at zero, so that a stray "/b" does not cancel the next "b".
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto size = tag.starts_with("size=") ? ParseInt(tag.substr(5)) : std::nullopt) {
            // "size=8" becomes 16 and "size=500" becomes 200. A value that does not parse falls
            // through to the last branch, and the tag stays in the text.
            sizes.push_back(static_cast<float>(std::clamp(*size, kSmallestLegibleSize, kLargestSize)));
        } else if (const auto color = tag.starts_with("color=#") ? Color::Parse(tag.substr(6)) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    TextStyle Style() const {
        return {sizes.empty() ? 0 : sizes.back(), colors.empty() ? std::nullopt : std::optional(colors.back()),
                bold > 0};
    }

private:
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0;
};

}  // namespace

RichText ParseRichText(std::string_view text) {
    RichText result;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t tagEnd = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && tags.Apply(text.substr(1, tagEnd - 1))) {
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        char32_t character = TakeCharacter(text);
        // Of "\r\n" only the '\n' is kept; a '\r' alone becomes '\n' on the next line. Otherwise
        // one line end would count as two.
        if (character == '\r' && text.starts_with('\n')) continue;
        if (character == '\r') character = '\n';
        // Other control characters, tabs among them, become spaces.
        if (character < ' ' && character != '\n') character = ' ';
        result.characters += character;
        result.styles.push_back(tags.Style());
    }
    return result;
}

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int tail = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // `tail` is the number of continuation bytes. For 0x20AC it is 2: the shifted mask leaves
        // 0xE0 in the low byte, giving E2, and the loop adds 82 and AC.
        text += static_cast<char>((tail == 0 ? 0 : 0xFF80u >> tail) | character >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
    return text;
}

}  // namespace ember::ui
