/*
 * Works out, for each character, whether a line may begin there. A first pass looks at pairs of
 * neighbours and settles spaces, hyphens and Chinese or Japanese text. A second pass runs only if
 * the text holds Thai; it adds the word starts that libthai's dictionary finds and clears none of
 * the first pass's marks.
 */
#include "platform/ui/text/line_breaks.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>

namespace ember::ui {
namespace {

// A count such as "×10" stays with the name before it.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！）」』】〕》〉］｝ー々…～％ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ”’!?),.:;%] ×";
constexpr std::u32string_view kNeverLast = U"（「『【〔《〈［｛“‘([+";

// Korean is left out: it breaks at spaces.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF60);
}

bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}

// Thai has no spaces between words, so it takes a dictionary.
void MarkThaiWords(std::u32string_view characters, std::vector<bool>& starts) {
    static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> dictionary(th_brk_new(nullptr), th_brk_delete);
    // Without a dictionary, Thai text keeps only the starts that the pair rules gave it.
    if (!dictionary) return;

    // One wchar_t must hold a whole code point, as on Linux, for the positions found to index
    // `characters` as well.
    const std::wstring wide(characters.begin(), characters.end());
    std::vector<int> positions(wide.size());
    // There is room for one break per character; the count that comes back then cuts the list to
    // the breaks found.
    positions.resize(static_cast<std::size_t>(
        th_brk_wc_find_breaks(dictionary.get(), wide.c_str(), positions.data(), positions.size())));
    for (const int position : positions) {
        const auto index = static_cast<std::size_t>(position);
        if (index < characters.size() && IsThai(characters[index])) starts[index] = true;
    }
}

}  // namespace

std::vector<bool> LineStarts(std::u32string_view characters) {
    std::vector<bool> starts(characters.size());
    for (std::size_t i = 1; i < characters.size(); ++i) {
        const char32_t before = characters[i - 1], here = characters[i];
        // These bans win over the rules below. The space is in kNeverFirst, so in "a  b" both
        // spaces stay on the first line and only b may start the next.
        if (kNeverFirst.find(here) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) continue;
        // "well-known" may break before the k, but "3-4" may not break before the 4, nor " -x"
        // after its hyphen.
        const bool afterHyphen = before == '-' && i > 1 && characters[i - 2] != ' ' && here > '9';
        starts[i] = before == ' ' || afterHyphen || BreaksAnywhere(before) || BreaksAnywhere(here);
    }
    if (std::ranges::any_of(characters, IsThai)) MarkThaiWords(characters, starts);
    return starts;
}

}  // namespace ember::ui
