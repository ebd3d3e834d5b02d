/*
 * Converts colours to and from hexadecimal text.
 */
#include "platform/core/color.h"

#include <fmt/format.h>

#include <charconv>

namespace ember {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    uint32_t value = 0;
    const char* last = text.data() + text.size();
    // Stopping short of the end means a character was no hex digit. Eight digits at most always
    // fit 32 bits.
    if (std::from_chars(text.data() + 1, last, value, 16).ptr != last) return std::nullopt;
    return text.size() == 7 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    // Clamping makes a channel above 1 come out as ff.
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace ember
