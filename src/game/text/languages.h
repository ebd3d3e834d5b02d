#pragma once

#include <array>
#include <string_view>

namespace ember {

struct GameLanguage {
    int number;  // the system's language number, which the record stores
    std::string_view code;
    std::string_view locale;
    std::string_view ownName;
    std::string_view noticeBoard;  // on the character screen
};

inline constexpr std::array<GameLanguage, 11> kLanguages{{
    {10, "EN", "en", "English", "notice_Eng"},
    {23, "KR", "ko", "한국어", "notice_Kor"},
    {22, "JP", "ja", "日本語", "notice_Jpn"},
    {40, "CH1", "zh", "简体中文", "notice_Cha01"},
    {41, "CH2", "zh_TW", "繁體中文", "notice_Cha02"},
    {15, "GR", "de", "Deutsch", "notice_Germany"},
    {34, "SP", "es", "Español", "notice_Spain"},
    {30, "RU", "ru", "Русский", "notice_Russia"},
    {39, "VN", "vi", "Tiếng Việt", "notice_Vietnam"},
    {14, "FR", "fr", "Français", "notice_France"},
    {36, "TH", "th", "ไทย", "notice_Thai"},
}};

// English for every number outside the table.
constexpr const GameLanguage& LanguageByNumber(int number) {
    for (const GameLanguage& language : kLanguages) {
        if (language.number == number) return language;
    }
    return kLanguages.front();
}

// For a locale such as "de_AT"; English for one that the game does not speak.
constexpr const GameLanguage& LanguageByLocale(std::string_view locale) {
    const bool traditional = locale.starts_with("zh_TW") || locale.starts_with("zh_HK") || locale.starts_with("zh_MO");
    const std::string_view wanted = traditional ? "zh_TW" : locale.substr(0, locale.find_first_of("_-."));
    for (const GameLanguage& language : kLanguages) {
        if (language.locale == wanted) return language;
    }
    return kLanguages.front();
}

}  // namespace ember
