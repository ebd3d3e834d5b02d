/*
 * Builds JSON by appending to one string, with a flag that tells whether a comma is due. Values
 * become text and go through Raw, which writes the comma; Key, Open and Close adjust the flag.
 * Callers must pair brackets and follow each key with a value.
 */
#include "platform/core/json_writer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/decimal.h"

namespace ember {

// Written like a text value, then the flag is cleared so that no comma follows the colon.
JsonWriter& JsonWriter::Key(std::string_view key) {
    Value(key);
    text += ':';
    needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Value(bool value) {
    return Raw(value ? "true" : "false");
}
JsonWriter& JsonWriter::Value(int value) {
    return Raw(fmt::to_string(value));
}
JsonWriter& JsonWriter::Value(int64_t value) {
    return Raw(fmt::to_string(value));
}
JsonWriter& JsonWriter::Value(float value) {
    return Raw(fmt::to_string(std::isfinite(value) ? value : 0.0f));
}
JsonWriter& JsonWriter::Value(double value) {
    return Raw(fmt::to_string(std::isfinite(value) ? value : 0.0));
}
JsonWriter& JsonWriter::Value(const Decimal& value) {
    return Raw(value.ToString());
}

JsonWriter& JsonWriter::Value(std::string_view value) {
    // Nearly every text is a plain member name, and a full record has thousands of them.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    // Anything that may need escaping goes to nlohmann, which replaces bad UTF-8 instead of
    // throwing.
    if (!std::ranges::all_of(value, isPlain))
        return Raw(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Raw("\"");
    text.append(value).push_back('"');
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view json) {
    if (needsComma) text += ',';
    text += json;
    needsComma = true;
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    Raw({&bracket, 1});
    needsComma = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // Skips Raw, as no comma may stand before a closing bracket.
    text += bracket;
    needsComma = true;
    return *this;
}

}  // namespace ember
