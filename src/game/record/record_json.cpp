/*
 * Converts a record to JSON text and back by walking the same field lists in both directions.
 * Write and Read choose a branch by the field's type at compile time and recurse through objects
 * and lists down to plain values. Members that the lists do not name are held as raw text in
 * unknownMembers, so loading and then saving keeps them.
 */
#include "game/record/record_json.h"

#include <algorithm>

#include "game/record/saved_fields.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"

namespace ember {
namespace {

// Matches a vector only. A type without a value_type fails the test without an error and falls
// through to the object branch.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
void Write(JsonWriter& out, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        out.Value(static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
        out.Value(value);
    } else if constexpr (std::same_as<T, RunTimeReference>) {
        out.BeginObject().EndObject();
    } else if constexpr (std::same_as<T, ItemPtr>) {
        // The item is written in place of the pointer, so a record's lists must hold no null.
        Write(out, *value);
    } else if constexpr (List<T>) {
        out.BeginArray();
        for (const auto& element : value) Write(out, element);
        out.EndArray();
    } else {
        const auto member = [&](const char* name, const auto& field) { Write(out.Key(name), field); };
        out.BeginObject();
        SavedFields(value, member);
        for (const auto& [name, json] : value.unknownMembers) out.Key(name).Raw(json);
        out.EndObject();
    }
}

void Read(const Json& json, bool& value) {
    value = json.AsBool();
}
void Read(const Json& json, int& value) {
    value = json.AsInt();
}
void Read(const Json& json, std::int64_t& value) {
    value = json.AsInt64();
}
void Read(const Json& json, float& value) {
    value = json.AsFloat();
}
void Read(const Json& json, std::string& value) {
    value = json.AsString();
}
// Being no template, this overload wins over the general one below, and so the placeholder's
// stored content is ignored.
void Read(const Json&, const RunTimeReference&) {}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (std::same_as<T, ItemPtr>) {
        value = std::make_shared<ItemBase>();
        Read(json, *value);
    } else if constexpr (List<T>) {
        if (!json.IsArray()) json.Fail("expected a list");
        // Elements are appended, so a list that already had entries would keep them in front.
        for (const Json& element : json.Items()) Read(element, value.emplace_back());
    } else {
        if (!json.IsObject()) json.Fail("expected an object");
        // Filled while SavedFields runs, so the search for unknown members has to come after that
        // call.
        std::vector<std::string_view> known;
        const auto member = [&](const char* name, auto& field) {
            known.push_back(name);
            if (const Json stored = json[name]; stored.Exists()) Read(stored, field);
        };
        SavedFields(value, member);
        // A newer version's members go back into the file untouched.
        for (const auto& [name, stored] : json.Members())
            if (std::ranges::find(known, name) == known.end()) value.unknownMembers.emplace_back(name, stored.Dump());
    }
}

}  // namespace

std::string RecordToJson(const _CharacterInfo& record) {
    JsonWriter out;
    Write(out, record);
    return out.Text();
}

_CharacterInfo RecordFromJson(std::string_view text) {
    _CharacterInfo record;
    Read(Json::Parse(text, "save file"), record);
    return record;
}

}  // namespace ember
