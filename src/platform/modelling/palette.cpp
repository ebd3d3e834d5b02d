/*
 * Keeps colours by name and works out the paint that a text stands for. Override replaces names
 * while FillGaps adds only those not yet present, so the overrides win in whichever order the two
 * are called.
 */
#include "platform/modelling/palette.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/modelling/model_source.h"

namespace ember {

void Palette::Override(const Json& overrides) {
    for (const auto& [name, color] : overrides.Members()) colors[name] = color.AsString();
}

void Palette::FillGaps(const Table& defaults) {
    for (const Entry& entry : defaults.entries) colors.emplace(entry.name, entry.Newest().AsString());
}

// Peels suffixes from the right and calls itself on the rest: with "plank" defined as "wood*0.7",
// "plank!" becomes wood, shaded by 0.7 and last given alpha 0. Only a step through a name adds to
// the depth, since suffixes shorten the text and so run out.
Color Palette::Resolve(std::string_view text, const Json& where, int depth) const {
    constexpr int kDeepestAlias = 16;
    if (text.ends_with('!')) return Resolve(text.substr(0, text.size() - 1), where, depth).WithAlpha(0);
    if (const size_t star = text.rfind('*'); star != text.npos) {
        float factor = 1;
        const char* end = text.data() + text.size();
        if (std::from_chars(text.data() + star + 1, end, factor).ptr == end) {
            return Resolve(text.substr(0, star), where, depth).Shaded(factor);
        }
    }
    if (const std::optional<Color> color = text.starts_with('#') ? Color::Parse(text) : std::nullopt) return *color;
    const auto named = colors.find(text);
    // Names that lead back to themselves also end here, once the depth passes 16.
    if (named == colors.end() || depth > kDeepestAlias) where.Fail(fmt::format("\"{}\" is not a colour", text));
    return Resolve(named->second, where, depth + 1);
}

}  // namespace ember
