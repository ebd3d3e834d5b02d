/*
 * Checks the way from a tagged string to painted quads: ParseRichText gives characters with a
 * style apiece, TextBlock breaks them into lines and scales them to a box, and Text paints the
 * result through the shared atlas. The line tests read a fitted block back as strings. The last
 * test runs on a screen and compares two texts painted into one DrawList.
 */
#include <algorithm>
#include <functional>
#include <ranges>

#include "platform/ui/draw/atlas.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/text.h"
#include "platform/ui/text/font_library.h"
#include "platform/ui/text/text_block.h"
#include "support/screen_test.h"

namespace ember::ui {
namespace {

// Fits the text to the width, with a height of 0, and returns what stands on each line. Spaces at
// a break stay at the end of the line before it.
std::vector<std::string> Lines(const std::string& text, float width) {
    TextBlock block({text, 20, Typeface::Body, "JP", true});
    std::vector<std::string> lines;
    for (const TextBlock::Line& line : block.Fit({width, 0}).lines) {
        // Lines count in glyphs but the text is cut in characters, so both ends go through the
        // glyph's character index. An end past the last glyph means the end of the text.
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
    // The inner size wins for "c", "d" falls back to the outer 30 once the inner tag closes, and
    // "e" has 0 because no size tag encloses it.
    EXPECT_EQ(text.styles[2].size, 18);
    EXPECT_EQ(text.styles[3].size, 30);
    EXPECT_EQ(text.styles[4].size, 0);
    EXPECT_EQ(text.styles[2].color, Color::Bytes(255, 0, 0, 128));
    EXPECT_FALSE(text.styles[3].color);
}

TEST(RichText, BrokenInputIsShownHarmlessly) {
    // Tags with a bad value stay as text, while closing tags without an opening and a tag cut off
    // by the end vanish. The byte ff and the unfinished pair e3 81 give one replacement character
    // each.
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
    // With and without wrapping, the long word must be scaled down and not split. The size is
    // unscaled, so it is multiplied by the scale before it is held against the width, with 0.1
    // left for rounding.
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
    // U+10FFFD is a private-use code point, so it comes back as missing while the "a" does not.
    EXPECT_EQ(MissingGlyphs("a\U0010FFFD", "EN"), "\U0010FFFD");
}

using TextGlyphs = ScreenTest;

// A text keeps its glyphs' quads while nothing that places them changes; after any change it paints what a text made
// with the new settings paints.
TEST_F(TextGlyphs, AfterAChangeAreThoseOfANewText) {
    constexpr Color kGreen{0.2f, 0.9f, 0.3f, 1}, kRed{0.5f, 0, 0, 1};
    constexpr Vec2 kShift{13, 7}, kNarrow{90, 60};
    using Change = std::function<void(Text&)>;
    const std::pair<const char*, Change> changes[] = {
        {"nothing", [](Text&) {}},
        {"words", [](Text& text) { text.SetText("Gold 1,250"); }},
        {"colour", [&](Text& text) { text.Tint(kGreen); }},
        {"see-through", [](Text& text) { text.color.a = 0.4f; }},
        {"outline", [](Text& text) { text.Outlined(3); }},
        {"outline's colour", [&](Text& text) { text.outlineColor = kRed; }},
        {"alignment", [](Text& text) { text.Align(Anchor::Left); }},
        {"place", [&](Text& text) { text.At(Anchor::Center, kShift); }},
        {"room", [&](Text& text) { text.Size(kNarrow); }},
        {"size", [](Text& text) { text.Font(31); }},
        // With a picture first, so that the glyphs are drawn elsewhere than before.
        {"atlas started afresh",
         [](Text&) {
             Atlas::Shared().Trim(0);
             Atlas::Shared().Add(Bitmap(64, 64));
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const auto make = [&] { return &Add<Text>(canvas, {300, 60}).Outlined(2).Font(24); };
        Text* kept = make();
        kept->SetText("Gold 120");
        DrawList before;
        Interface::Get().Paint(before);
        // The second paint finds the quads already made, so the change meets a text that is
        // reusing them.
        Interface::Get().Paint(before);
        change(*kept);
        Text* fresh = make();
        fresh->SetText("Gold 120");
        // The new text gets the change before its first paint and so has no older quads to keep.
        change(*fresh);
        DrawList after;
        Interface::Get().Paint(after);
        ASSERT_FALSE(after.corners.empty());
        ASSERT_EQ(after.corners.size() % 2, 0u);
        // The kept text was added first, so its corners fill the first half and corner i pairs
        // with corner half + i.
        const std::size_t half = after.corners.size() / 2;
        const auto differs = [&](std::size_t i) {
            const DrawList::Corner &a = after.corners[i], &b = after.corners[half + i];
            return a.pixel != b.pixel || a.uv != b.uv || a.color != b.color || a.page != b.page;
        };
        EXPECT_EQ(std::ranges::count_if(std::views::iota(0u, half), differs), 0);
        // Both texts go, or they would be painted into the next case's list and upset the halves.
        kept->GetEntity().DestroyNow();
        fresh->GetEntity().DestroyNow();
    }
}

}  // namespace
}  // namespace ember::ui
