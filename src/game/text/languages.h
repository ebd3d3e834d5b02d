#pragma once

#include <array>
#include <string_view>

namespace ember {

struct GameLanguage {
    int number;  // the system's language number, which the record stores
    std::string_view code;
    std::string_view ownName;
};

inline constexpr std::array<GameLanguage, 11> kLanguages{{
    {10, "EN", "English"},
    {23, "KR", "한국어"},
    {22, "JP", "日本語"},
    {40, "CH1", "简体中文"},
    {41, "CH2", "繁體中文"},
    {15, "GR", "Deutsch"},
    {34, "SP", "Español"},
    {30, "RU", "Русский"},
    {39, "VN", "Tiếng Việt"},
    {14, "FR", "Français"},
    {36, "TH", "ไทย"},
}};

// English for every number outside the table.
constexpr const GameLanguage& LanguageByNumber(int number) {
    for (const GameLanguage& language : kLanguages) {
        if (language.number == number) return language;
    }
    return kLanguages.front();
}

}  // namespace ember
