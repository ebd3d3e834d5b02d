/*
 * Holds the text table for one language at a time and answers lookups from it. The first lookup or
 * a change of language merges the JSON files into one asset, and ReadContent keeps just the
 * current language's column. The XML path fills the same table through the same AddText, so both
 * report faults alike. Table and language code are global state shared by every caller, and the
 * code has to be set before a reload, as it selects the column.
 */
#include "game/text/localization_text.h"

#include <fmt/format.h>

#include "platform/core/assets.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"

namespace ember {
namespace {

struct TextTable {
    LocalizationText::Dictionary content;
    std::string language = "EN";
};

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Faults of the table show in place of the text, where a translator cannot miss them.
void AddText(const std::string& key, std::string text, std::string_view format) {
    // A key that is already present counts as a duplicate, so a reload has to clear the table
    // first or every text would turn into the notice below.
    auto& content = Global<TextTable>().content;
    if (content.contains(key)) {
        text = fmt::format("{} has been found multiple times in the {} allowed only once!", key, format);
    } else if (text.empty()) {
        text = fmt::format("No Text for {} found", key);
    }
    content[key] = std::move(text);
}

// What stands between the next `open` and the `close` after it; `text` is advanced past both.
std::optional<std::string_view> TakeBetween(std::string_view& text, std::string_view open, std::string_view close) {
    // When either mark is missing, `text` is left where it was, which lets a caller's loop end on
    // the empty result.
    const size_t opening = text.find(open);
    if (opening == text.npos) return {};
    const size_t start = opening + open.size();
    const size_t end = text.find(close, start);
    if (end == text.npos) return {};
    const std::string_view inner = text.substr(start, end - start);
    text.remove_prefix(end + close.size());
    return inner;
}

std::string Unescaped(std::string_view xml) {
    std::string text(xml);
    // The ampersand comes last: "&amp;lt;" has to become "&lt;", and an earlier turn would make it
    // "<".
    for (const auto& [entity, letter] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
        text = Replaced(std::move(text), entity, letter);
    }
    return text;
}

}  // namespace

std::string LocalizationText::GetText(std::string_view key) {
    const Dictionary& content = GetContent();
    const auto found = content.find(std::string(key));
    if (found == content.end()) return fmt::format("{}[{}] No Text defined", key, GetLanguage());
    // The table writes tags as "{{b}}", which becomes "<b>", and a line break as "**".
    return Replaced(Replaced(Replaced(found->second, "{{", "<"), "}}", ">"), "**", "\r\n");
}

bool LocalizationText::HasText(std::string_view key) {
    return GetContent().contains(std::string(key));
}

const std::string& LocalizationText::GetLanguage() {
    return Global<TextTable>().language;
}

void LocalizationText::SetLanguage(std::string_view code) {
    if (code == GetLanguage()) return;
    // Stored before the reload, since ReadContent asks GetLanguage which column to take.
    Global<TextTable>().language = code;
    ui::SetTextLanguage(code);
    newCreateContent();
}

const LocalizationText::Dictionary& LocalizationText::GetContent() {
    // Loads on first use, so a lookup works even if SetLanguage was never called or returned early
    // for the default "EN".
    if (Global<TextTable>().content.empty()) newCreateContent();
    return Global<TextTable>().content;
}

void LocalizationText::newCreateContent() {
    const std::string asset = MergedAsset();
    // Returns before anything is cleared, so the table keeps what it had.
    if (asset.empty()) return Log::Error("Couldnt Load Json");
    ReadContent(asset);
}

std::string LocalizationText::MergedAsset() {
    const std::vector<std::string> areas = ListAssets("text");
    if (areas.empty()) return {};
    JsonWriter asset;
    asset.BeginObject().Key("_BeanList").BeginArray();
    for (const std::string& area : areas) {
        // A key that two area files share gives two rows here; AddText then shows the duplicate
        // notice in place of its text.
        for (const auto& [key, row] : LoadAsset("text/" + area + ".json").Members()) {
            asset.BeginObject().Member("name", key);
            for (const auto& [code, text] : row.Members()) asset.Member(code, text.AsString());
            asset.EndObject();
        }
    }
    return asset.EndArray().EndObject().Text();
}

void LocalizationText::ReadContent(std::string_view asset) {
    const Json table = Json::Parse(asset, "LocalizationText");
    Global<TextTable>().content.clear();
    for (const Json& row : table["_BeanList"].Items()) {
        // A row without a string in this language passes on an empty text, which AddText turns
        // into its "No Text" notice.
        const Json text = row[GetLanguage()];
        AddText(row["name"].AsString(), text.IsString() ? text.AsString() : "", "Json");
    }
}

void LocalizationText::CreateContent() {
    constexpr std::string_view kPath = "text/LocalizationText.xml";
    if (!AssetExists(kPath)) return Log::Error("Couldnt Load Xml");
    Global<TextTable>().content.clear();
    AddContent(ReadAsset(kPath));
}

void LocalizationText::AddContent(std::string_view xml) {
    const std::string& code = GetLanguage();
    while (auto element = TakeBetween(xml, "<TextKey ", "</TextKey>")) {
        // Taking the name moves `element` past it, so the name has to stand before the language
        // tags. An element without a name is skipped; one without this language still gets its
        // notice.
        const auto key = TakeBetween(*element, "name=\"", "\"");
        const auto text = TakeBetween(*element, "<" + code + ">", "</" + code + ">");
        if (key) AddText(Unescaped(*key), Unescaped(text.value_or("")), "XML");
    }
}

}  // namespace ember
