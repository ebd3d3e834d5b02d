/*
 * Raises the first letter by editing its UTF-8 bytes in place, so the text keeps its length.
 */
#include "game/text/capital.h"

namespace ember {

std::string WithCapital(std::string text) {
    if (text.empty()) return text;
    // Unsigned, because a plain char may be negative and would then never equal 0xC3.
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        text[0] = static_cast<char>(byte(0) - ('a' - 'A'));
    } else if (text.size() >= 2) {
        const unsigned lead = byte(0), next = byte(1);
        const bool latin = lead == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7;  // à to þ, but not ÷
        const bool cyrillic = lead == 0xD0 && next >= 0xB0 && next <= 0xBF;               // а to п
        if (latin || cyrillic) {
            // Both cases lie 0x20 apart under one lead byte: C3 A0 (à) becomes C3 80 (À).
            text[1] = static_cast<char>(next - 0x20);
        } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {  // р to я
            // These capitals sit under the other lead byte: D1 80 (р) becomes D0 A0 (Р).
            text[0] = static_cast<char>(0xD0);
            text[1] = static_cast<char>(next + 0x20);
        } else if (lead == 0xD1 && next == 0x91) {  // ё
            text[0] = static_cast<char>(0xD0);
            text[1] = static_cast<char>(0x81);
        }
    }
    return text;
}

}  // namespace ember
