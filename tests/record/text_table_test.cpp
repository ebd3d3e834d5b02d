#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/text/capital.h"
#include "game/text/counted_text.h"
#include "game/text/floor_name.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
#include "game/text/number_text.h"
#include "platform/ui/text/rich_text.h"
#include "support/world_test.h"

namespace ember {
namespace {

using TextTableTest = WorldTest;

TEST_F(TextTableTest, ResolvesMarkupAndShowsFaultsInPlaceOfTexts) {
    LocalizationText::SetLanguage("KR");
    LocalizationText::ReadContent(R"({"_BeanList": [
        {"name": "rich", "EN": "no", "KR": "{{b}}a{{/b}}**b"}, {"name": "blank", "EN": "no"},
        {"name": "twice", "KR": "a"}, {"name": "twice", "KR": "b"}]})");
    LocalizationText::SetLanguage("KR");  // must not reload
    EXPECT_EQ(LocalizationText::GetText("rich"), "<b>a</b>\r\nb");
    EXPECT_EQ(LocalizationText::GetText("blank"), "No Text for blank found");
    EXPECT_EQ(LocalizationText::GetText("twice"), "twice has been found multiple times in the Json allowed only once!");
    EXPECT_EQ(LocalizationText::GetText("absent"), "absent[KR] No Text defined");
}

// A letter of a script that spaces its words: Latin or Cyrillic.
bool SpacedLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xc0 && c <= 0x24f) ||
           (c >= 0x400 && c <= 0x4ff);
}

// What comes right after a level's number is a suffix or starts with a blank: "F", "층", " эт.", "e étage", never a
// word run into it as in "5Floor" or "5эт.".
TEST_F(TextTableTest, FloorWordsJoinTheNumberAsSuffixesInEveryLanguage) {
    for (const GameLanguage& language : kLanguages) {
        LocalizationText::SetLanguage(language.code);
        for (const std::string& name : {FloorName(5), "5" + LocalizationText::GetText("Game_Die_Floor")}) {
            const std::u32string text = ui::ParseRichText(name).characters;
            ASSERT_GT(text.size(), 1u) << language.code;
            EXPECT_FALSE(text.size() > 2 && SpacedLetter(text[1]) && SpacedLetter(text[2]))
                << language.code << ": " << name;
        }
    }
}

// A hint that says to tap says that Enter does it too, in every language, naming the key as the caps do: the floor's
// door, the porter's page, the allies' page.
TEST_F(TextTableTest, HintsToTapNameEnterTooInEveryLanguage) {
    for (const GameLanguage& language : kLanguages) {
        LocalizationText::SetLanguage(language.code);
        for (const char* hint : {"TabContinue", "Porter_Hint", "Merc_UI_Hint"})
            EXPECT_THAT(LocalizationText::GetText(hint), testing::HasSubstr(LocalizationText::GetText("Key_Enter")))
                << language.code << " " << hint;
    }
}

// The skill pages count meteors, turrets and hydras from one. Where a noun agrees with its number, the figure comes
// last, after a colon, so that one reads as well as six: never "1 more meteors".
TEST_F(TextTableTest, CountsFromOneEndOnTheirFigureWhereNounsAgreeWithIt) {
    for (const char* language : {"EN", "GR", "SP", "FR", "RU"}) {
        LocalizationText::SetLanguage(language);
        for (const char* count : {"Skill_stat_NumMeteo", "Skill_stat_NumSentry", "Skill_stat_NumHydra"})
            EXPECT_THAT(LocalizationText::GetText(count), testing::EndsWith("{0}")) << language << " " << count;
    }
}

// What the log says of the hero's losses: a noun agrees with the figure before it, never "1 gems dropped.".
TEST_F(TextTableTest, CountedWordsAgreeWithTheirFigure) {
    const struct {
        const char* language;
        const char* key;
        int count;
        const char* said;
    } cases[] = {
        {"EN", "Message_DropGem", 1, "1 gem dropped."},
        {"EN", "Message_DropGem", 0, "0 gems dropped."},
        {"EN", "Message_DropGem", 2, "2 gems dropped."},
        {"EN", "Message_DropGold", 1, "1 gold dropped."},
        {"GR", "Message_DropGem", 1, "1 Juwel verloren."},
        {"SP", "Message_DropGem", 11, "11 gemas perdidas."},
        {"FR", "Message_DropGem", 0, "0 gemme perdue."},
        {"FR", "Message_DropGem", 2, "2 gemmes perdues."},
        {"RU", "Message_DropGem", 21, "21 самоцвет потерян."},
        {"RU", "Message_DropGem", 3, "3 самоцвета потеряно."},
        {"RU", "Message_DropGem", 12, "12 самоцветов потеряно."},
        {"RU", "Message_DropGold", 1, "1 золотой потерян."},
        {"RU", "Message_DropGold", 5, "5 золотых потеряно."},
        {"KR", "Message_DropGem", 1, "1 보석을 떨어뜨렸습니다."},
    };
    for (const auto& [language, key, count, said] : cases) {
        LocalizationText::SetLanguage(language);
        EXPECT_EQ(std::to_string(count) + CountedText(key, count), said) << language << " " << count;
    }
}

// The figures that the table writes into its texts, its tags aside: "4,000" and "12".
std::vector<std::string> FiguresOf(const std::string& text) {
    const std::u32string characters = ui::ParseRichText(text).characters;
    const auto digit = [&](size_t i) {
        return i < characters.size() && characters[i] >= U'0' && characters[i] <= U'9';
    };
    std::vector<std::string> figures;
    for (size_t i = 0; i < characters.size();) {
        if (!digit(i)) {
            ++i;
            continue;
        }
        std::string figure;
        for (; digit(i) || (characters[i] == U',' && digit(i + 1)); ++i) figure += static_cast<char>(characters[i]);
        figures.push_back(figure);
    }
    return figures;
}

// A shop's name beside its price, or a purse, shows one figure as the game writes it, in every language: never
// "4000 gold" beside "44,000 gold".
TEST_F(TextTableTest, WritesItsFiguresAsTheGameDoesInEveryLanguage) {
    EXPECT_THAT(FiguresOf("<color=#999999ff>4,000</color> (1, 2) 3.5"),
                testing::ElementsAre("4,000", "1", "2", "3", "5"));
    for (const GameLanguage& language : kLanguages) {
        LocalizationText::SetLanguage(language.code);
        for (const auto& [key, text] : LocalizationText::GetContent()) {
            for (const std::string& figure : FiguresOf(text)) {
                std::string digits = figure;
                std::erase(digits, ',');
                if (digits.size() < 4 && digits == figure) continue;
                EXPECT_EQ(figure, ThousandCommaText(std::stoll(digits))) << language.code << " " << key << ": " << text;
            }
        }
    }
}

TEST_F(TextTableTest, ReadsTheXmlForm) {
    LocalizationText::AddContent(
        R"(<a><TextKey name="x"><KR>k</KR><EN>1 &lt; 2</EN></TextKey><TextKey name="y"></TextKey></a>)");
    EXPECT_EQ(LocalizationText::GetText("x"), "1 < 2");
    EXPECT_EQ(LocalizationText::GetText("y"), "No Text for y found");
}

TEST(Languages, FollowTheSystemsLocale) {
    for (const auto& [locale, code] :
         {std::pair{"de_AT", "GR"}, {"zh_CN", "CH1"}, {"zh_HK", "CH2"}, {"th", "TH"}, {"it", "EN"}, {"", "EN"}}) {
        EXPECT_EQ(LanguageByLocale(locale).code, code) << locale;
    }
}

TEST(Capital, RaisesTheFirstLetterOfScriptsWithCase) {
    for (const auto& [text, raised] : {std::pair{"attack speed", "Attack speed"},
                                       {"élan", "Élan"},
                                       {"ça", "Ça"},
                                       {"скорость атаки", "Скорость атаки"},
                                       {"ёж", "Ёж"},
                                       {"я", "Я"},
                                       {"Angriffstempo", "Angriffstempo"},
                                       {"공격 속도", "공격 속도"},
                                       {"÷2", "÷2"},
                                       {"+3", "+3"},
                                       {"", ""}}) {
        EXPECT_EQ(WithCapital(text), raised) << text;
    }
}

}  // namespace
}  // namespace ember
