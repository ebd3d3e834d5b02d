#include "platform/storage/preferences.h"

#include <map>
#include <variant>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"

namespace ember::Preferences {
namespace {

using Value = std::variant<int, std::string>;

class Store {
public:
    Store() {
        const auto text = ReadFile(path);
        if (!text) return;
        try {
            for (const auto& [key, value] : Json::Parse(*text, path).Members())
                values[key] = value.IsString() ? Value(value.AsString()) : Value(value.AsInt());
        } catch (const DataError& error) {
            values.clear();
            changed = true;
            Log::Warning("{}; set aside as {}", error.what(), KeepDamagedCopy(path).value_or("nothing"));
        }
    }
    ~Store() { Save(); }

    bool Save() {
        if (!changed) return true;
        JsonWriter json;
        json.BeginObject();
        for (const auto& entry : values)
            std::visit([&](const auto& value) { json.Member(entry.first, value); }, entry.second);
        const std::error_code error = ReplaceFile(path, json.EndObject().Text());
        if (error) Log::Warning("{} cannot be written: {}", path, error.message());
        changed = static_cast<bool>(error);
        return !error;
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    auto& Change() {
        changed = true;
        return values;
    }

private:
    std::string path = DataPath("preferences.json");
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace

bool Has(std::string_view key) {
    return Global<Store>().Find<int>(key) || Global<Store>().Find<std::string>(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Global<Store>().Find<int>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Global<Store>().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Global<Store>().Change()[std::string(key)] = value;
}
void SetString(std::string_view key, std::string_view value) {
    Global<Store>().Change()[std::string(key)] = std::string(value);
}
void Remove(std::string_view key) {
    Global<Store>().Change().erase(std::string(key));
}
void Clear() {
    Global<Store>().Change().clear();
}
bool Save() {
    return Global<Store>().Save();
}

}  // namespace ember::Preferences
