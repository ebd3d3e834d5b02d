#include "platform/storage/salvage.h"

#include <cctype>

namespace ember {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr size_t kLongestKeptName = 64;

// Past the closing quote of the text quoted at `at`; kNone when it never closes.
size_t PastQuoted(std::string_view text, size_t at) {
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return kNone;
}

size_t PastBlanks(std::string_view text, size_t at) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    return at;
}

// Past the text or whole number at `at`; `at` itself when there is neither.
size_t PastValue(std::string_view text, size_t at) {
    if (at < text.size() && text[at] == '"') return PastQuoted(text, at);
    size_t end = at < text.size() && text[at] == '-' ? at + 1 : at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end;
}

}  // namespace

Salvage SalvageJson(std::string_view text) {
    Salvage salvage;
    for (size_t at = text.find('"'); at != kNone; at = text.find('"', at)) {
        const size_t quotedEnd = PastQuoted(text, at);
        if (quotedEnd == kNone) {
            // Cut short inside a name: what is left of it still tells whose member was lost.
            salvage.lostKeys.emplace_back(text.substr(at + 1, kLongestKeptName));
            break;
        }
        const auto quoted = Json::TryParse(text.substr(at, quotedEnd - at));
        if (!quoted || !quoted->IsString()) {
            at = quotedEnd;
            continue;
        }
        salvage.texts.push_back(quoted->AsString());
        const size_t colon = PastBlanks(text, quotedEnd);
        if (colon == text.size() || text[colon] != ':') {
            at = quotedEnd;
            continue;
        }
        const size_t valueAt = PastBlanks(text, colon + 1), valueEnd = PastValue(text, valueAt);
        const size_t next = valueEnd == kNone ? kNone : PastBlanks(text, valueEnd);
        const bool whole = next < text.size() && (text[next] == ',' || text[next] == '}');
        const auto value = whole ? Json::TryParse(text.substr(valueAt, valueEnd - valueAt)) : std::nullopt;
        if (value)
            salvage.members.emplace_back(quoted->AsString(), *value);
        else
            salvage.lostKeys.push_back(quoted->AsString());
        // A text value is taken with its member, so that it is not read as a key.
        at = value ? valueEnd : colon + 1;
    }
    return salvage;
}

}  // namespace ember
