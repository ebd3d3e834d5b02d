#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace ember {

// The text table: every text that the player reads is a key looked up here when it is shown.
class LocalizationText {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    // The key's text in the current language with its markup resolved; an unknown key gives a text that says so.
    static std::string GetText(std::string_view key);
    static bool HasText(std::string_view key);

    // The code of the current language: "EN", "KR", "JP", "CH1", "CH2", "GR", "SP", "RU", "VN", "FR" or "TH".
    static const std::string& GetLanguage();
    static void SetLanguage(std::string_view code);

    static const Dictionary& GetContent();
    // Reloads the table for the current language.
    static void newCreateContent();
    // The one text asset, {"_BeanList": [{"name": key, "EN": text, ...}, ...]}, merged from the files of assets/text/,
    // each of which is {key: {"EN": text, ...}, ...}. Empty when there are none.
    static std::string MergedAsset();
    // Replaces the table by the current language's column of such an asset.
    static void ReadContent(std::string_view asset);

    // The same from the table's XML form, "text/LocalizationText.xml", which translators' tools export:
    // <TextKey name="key"><EN>text</EN>...</TextKey>. The game itself reads only the JSON.
    static void CreateContent();
    static void AddContent(std::string_view xml);
};

}  // namespace ember
