/*
 * Chooses a font file for a character by walking a fixed list of families in order, opening fonts
 * as the walk reaches them. Open keeps what it has opened in a map, so the references handed out
 * stay valid and two results can be compared by address. MissingGlyphs makes the same walk to find
 * characters that end up without a glyph. RequireFonts opens a file only when it is absent, so
 * that the font's own failure becomes the error report.
 */
#include "platform/ui/text/font_library.h"

#include <array>
#include <filesystem>
#include <map>

#include "platform/ui/text.h"
#include "platform/ui/text/font.h"
#include "platform/ui/text/rich_text.h"

namespace ember::ui {
namespace {

struct Family {
    std::string_view package;
    std::string_view folder;
    std::array<std::string_view, 3> files;  // By Typeface.
    bool regional = false;                  // A collection with one face for each language that writes Han.
};

constexpr std::string_view kNoto = "/usr/share/fonts/truetype/noto/";
// The order is the preference: where two families have a character, the earlier one draws it. An
// empty file name takes the family out of the walk for that typeface, so Vollkorn serves the third
// typeface alone.
constexpr std::array<Family, 7> kFamilies{{
    {"fonts-vollkorn", "/usr/share/fonts/truetype/vollkorn/", {"", "", "Vollkorn-Bold.ttf"}},
    {"fonts-noto-core", kNoto, {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf", "NotoSerif-Bold.ttf"}},
    {"fonts-noto-core", kNoto, {"NotoSansThai-Regular.ttf", "NotoSansThai-Bold.ttf", "NotoSerifThai-Bold.ttf"}},
    {"fonts-noto-cjk",
     "/usr/share/fonts/opentype/noto/",
     {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc", "NotoSerifCJK-Bold.ttc"},
     true},
    {"fonts-noto-core", kNoto, {"NotoSansSymbols-Regular.ttf", "NotoSansSymbols-Bold.ttf", "NotoSansSymbols-Bold.ttf"}},
    {"fonts-noto-core",
     kNoto,
     {"NotoSansSymbols2-Regular.ttf", "NotoSansSymbols2-Regular.ttf", "NotoSansSymbols2-Regular.ttf"}},
    {"fonts-noto-core", kNoto, {"NotoSansMath-Regular.ttf", "NotoSansMath-Regular.ttf", "NotoSansMath-Regular.ttf"}},
}};

int RegionalFace(std::string_view language) {
    // The result is an index inside the font collection. "KR" gives 1, and a language that is not
    // listed, such as "EN", gives 2.
    return language == "JP" ? 0 : language == "KR" ? 1 : language == "CH2" ? 3 : 2;
}

Font& Open(const Family& family, std::string_view file, int faceIndex) {
    // The keys are views into the literals of kFamilies, so they outlive the map's need for them.
    // The folder is not part of the key: two families must not use the same file name in different
    // folders.
    static std::map<std::pair<std::string_view, int>, Font> fonts;
    const std::pair key(file, faceIndex);
    if (const auto found = fonts.find(key); found != fonts.end()) return found->second;
    return fonts.try_emplace(key, std::string(family.folder).append(file), faceIndex, family.package).first->second;
}

}  // namespace

Font& FontFor(char32_t character, Typeface face, std::string_view language) {
    Font* first = nullptr;
    for (const Family& family : kFamilies) {
        const std::string_view file = family.files[static_cast<std::size_t>(face)];
        if (file.empty()) continue;
        Font& font = Open(family, file, family.regional ? RegionalFace(language) : 0);
        // A line break needs no glyph, so it takes the first font that the typeface has.
        if (font.Has(character) || character == '\n') return font;
        if (!first) first = &font;
    }
    // Not null as long as the table holds at least one file for each typeface.
    return *first;
}

std::string MissingGlyphs(std::string_view text, std::string_view language) {
    std::u32string missing;
    for (const char32_t character : ParseRichText(text).characters) {
        // FontFor falls back to its first font when none has the character, so the answer has to
        // be asked again. A character that is missing twice is listed twice.
        if (character != '\n' && !FontFor(character, Typeface::Body, language).Has(character)) missing += character;
    }
    return ToUtf8(missing);
}

void RequireFonts() {
    for (const Family& family : kFamilies) {
        for (const std::string_view file : family.files) {
            if (!file.empty() && !std::filesystem::exists(std::string(family.folder).append(file)))
                Open(family, file, 0);
        }
    }
}

}  // namespace ember::ui
