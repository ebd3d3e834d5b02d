#include "game/text/capital.h"
#include "game/text/languages.h"
#include "game/text/localization_text.h"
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
