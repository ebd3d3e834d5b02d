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

// How much deeper the brackets in a stretch without texts go.
int Nesting(std::string_view stretch) {
    int nesting = 0;
    for (const char c : stretch) nesting += (c == '{' || c == '[') - (c == '}' || c == ']');
    return nesting;
}

}  // namespace

Salvage SalvageJson(std::string_view text) {
    Salvage salvage;
    int depth = 0;       // of the brackets before `counted`, outside texts
    size_t counted = 0;  // brackets before this have been counted
    for (size_t at = text.find('"'); at != kNone; at = text.find('"', at)) {
        depth += Nesting(text.substr(counted, at - counted));
        const size_t quotedEnd = PastQuoted(text, at);
        if (quotedEnd == kNone) {
            // Cut short inside a name: what is left of it still tells whose member was lost.
            if (depth == 1) salvage.lostKeys.emplace_back(text.substr(at + 1, kLongestKeptName));
            break;
        }
        const size_t quotedAt = at;
        counted = at = quotedEnd;
        // Only the outermost object's members and the outermost list's texts: what is nested belongs to another.
        if (depth != 1) continue;
        const auto quoted = Json::TryParse(text.substr(quotedAt, quotedEnd - quotedAt));
        if (!quoted || !quoted->IsString()) continue;
        salvage.texts.push_back(quoted->AsString());
        const size_t colon = PastBlanks(text, quotedEnd);
        if (colon == text.size()) {
            salvage.lostKeys.push_back(quoted->AsString());  // cut short right after a name
            break;
        }
        if (text[colon] != ':') continue;

        const size_t valueAt = PastBlanks(text, colon + 1), valueEnd = PastValue(text, valueAt);
        const size_t next = valueEnd == kNone ? kNone : PastBlanks(text, valueEnd);
        const bool whole = next < text.size() && (text[next] == ',' || text[next] == '}');
        if (const auto value = whole ? Json::TryParse(text.substr(valueAt, valueEnd - valueAt)) : std::nullopt) {
            salvage.members.emplace_back(quoted->AsString(), *value);
            counted = at = valueEnd;
            continue;
        }
        salvage.lostKeys.push_back(quoted->AsString());
        // A text value is passed over whole, so that it is not read as a name; any other is read on, bracket by
        // bracket.
        if (valueAt < text.size() && text[valueAt] == '"') {
            if (valueEnd == kNone) break;
            counted = at = valueEnd;
        } else {
            counted = at = colon + 1;
        }
    }
    return salvage;
}

}  // namespace ember
