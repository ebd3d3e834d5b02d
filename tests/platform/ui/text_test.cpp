#include "platform/ui/text/font_library.h"
#include "platform/ui/text/text_block.h"
#include "support/screen_test.h"

namespace ember::ui {
namespace {

std::vector<std::string> Lines(const std::string& text, float width) {
    TextBlock block({text, 20, Typeface::Body, "JP", true});
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.Fit({width, 0}).lines) {
        const auto characterAt = [&](std::size_t glyph) {
            return glyph < block.glyphs.size() ? block.glyphs[glyph].character : block.rich.characters.size();
        };
        lines.push_back(ToUtf8(
            block.rich.characters.substr(characterAt(line.first), characterAt(line.end) - characterAt(line.first))));
    }
    return lines;
}

TEST(RichText, TagsNest) {
    const RichText text = ParseRichText("<size=30>a<color=#ff000080>b<size=18>c</size></color>d</size>e");
    ASSERT_EQ(text.characters, U"abcde");
    EXPECT_EQ(text.styles[2].size, 18);
    EXPECT_EQ(text.styles[3].size, 30);
    EXPECT_EQ(text.styles[4].size, 0);
    EXPECT_EQ(text.styles[2].color, Color::Bytes(255, 0, 0, 128));
    EXPECT_FALSE(text.styles[3].color);
}

TEST(RichText, BrokenInputIsShownHarmlessly) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"1 < 2 <size=x> <color=#12>", U"1 < 2 <size=x> <color=#12>"},
        {"</size></color>a<size=20", U"a<size=20"},
        {"a\xff\xe3\x81", U"a\uFFFD\uFFFD"},
        {"a\r\nb", U"a\nb"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ParseRichText(text).characters, shown);
}

TEST(TextLines, BreakWhereEachLanguageAllows) {
    using Expected = std::vector<std::string>;
    EXPECT_EQ(Lines("iron sword\r\n\r\nof fire", 70), (Expected{"iron ", "sword", "", "of fire"}));
    // The full stop may not start a line, so it takes the character before it along.
    EXPECT_EQ(Lines("敵を倒す。次へ", 80), (Expected{"敵を倒", "す。次へ"}));
    EXPECT_EQ(Lines("ความเสียหายลดลง", 120), (Expected{"ความเสียหาย", "ลดลง"}));
    // A count keeps to the name that it counts.
    EXPECT_EQ(Lines("Poción de curación ×10", 190), (Expected{"Poción de ", "curación ×10"}));
}

TEST(TextLines, ShrinkUntilTheyFit) {
    for (const bool wraps : {true, false}) {
        TextBlock block({"Geschwindigkeitsbonus erhöht", 20, Typeface::Bold, "GR", wraps});
        const TextBlock::Fitted& fitted = block.Fit({160, 44});
        EXPECT_LT(fitted.scale, 1);
        EXPECT_LE(fitted.size.x * fitted.scale, 160.1f);
        EXPECT_FALSE(fitted.splitsAWord);
    }
}

TEST(Fonts, HoldEveryScriptInEveryLanguage) {
    for (const char* language : {"EN", "TH", "CH2"})
        EXPECT_EQ(MissingGlyphs("Việt Жук ไทย 12 한국어 日本語 简体 ×→", language), "");
    EXPECT_EQ(MissingGlyphs("a\U0010FFFD", "EN"), "\U0010FFFD");
}

}  // namespace
}  // namespace ember::ui
