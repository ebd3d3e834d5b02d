/*
 * Holds integers and texts in a sorted map that mirrors preferences.json. The running world's one
 * Store reads the file when any of these functions is first called, and from then on getters and
 * setters touch only the map. Changes set a flag, and Save() or the Store's destructor writes the
 * file if it is set. A file that does not parse goes through SalvageJson(), which recovers the
 * members that are still whole.
 */
#include "platform/storage/preferences.h"

#include <map>
#include <utility>
#include <variant>

#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/json_writer.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/salvage.h"

namespace ember::Preferences {
namespace {

using Value = std::variant<int, std::string>;

class Store {
public:
    Store() {
        const auto text = ReadFile(path);
        // Without a file the store starts empty and unchanged, so nothing is written until
        // something is set.
        if (!text) return;
        try {
            const Json json = Json::Parse(*text, path);
            // Valid JSON of another kind, such as a list, is treated like a damaged file.
            if (!json.IsObject()) json.Fail("expected an object");
            for (const auto& [key, value] : json.Members()) Take(key, value);
        } catch (const DataError& error) {
            // Members taken before the failure are dropped, so that the salvaged ones start from
            // an empty map.
            values.clear();
            KeepWhatIsWhole(*text);
            // This entry keeps `lost` from being empty even if every member was salvaged, so the
            // file is still set aside and rewritten. It also counts in the warning: two lost
            // members give 3.
            lost.emplace_back();  // the file as a whole
            Log::Warning("{}", error.what());
        }
        if (lost.empty()) return;
        // Rewritten without what it could not read, after a copy of it is set aside.
        changed = true;
        Log::Warning("{}: {} unreadable, set aside as {}", path, lost.size(),
                     KeepDamagedCopy(path).value_or("nothing"));
    }
    // Runs while the world destroys its globals; a failed write is only logged there.
    ~Store() { Save(); }

    bool Save() {
        if (!changed) return true;
        JsonWriter json;
        json.BeginObject();
        for (const auto& entry : values)
            std::visit([&](const auto& value) { json.Member(entry.first, value); }, entry.second);
        const std::error_code error = ReplaceFile(path, json.EndObject().Text());
        if (error) Log::Warning("{} cannot be written: {}", path, error.message());
        // After a failed write the flag stays set, so the next Save() tries again.
        changed = static_cast<bool>(error);
        return !error;
    }

    template <class T>
    const T* Find(std::string_view key) const {
        const auto found = values.find(key);
        // Null both for a missing key and for a value of the other type, which is how the getters
        // come to return their fallback.
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }

    const auto& Values() const { return values; }

    auto& Change() {
        // Set before the caller edits the map, so even removing an absent key leads to a write.
        changed = true;
        return values;
    }

    const std::vector<std::string>& Lost() const { return lost; }

private:
    void Take(const std::string& key, const Json& value) {
        if (value.IsString())
            values[key] = value.AsString();
        else if (value.IsInteger() && std::in_range<int>(value.AsInt64()))
            values[key] = value.AsInt();
        else
            lost.push_back(key);
    }

    void KeepWhatIsWhole(std::string_view text) {
        const Salvage salvage = SalvageJson(text);
        for (const auto& [key, value] : salvage.members) Take(key, value);
        lost.insert(lost.end(), salvage.lostKeys.begin(), salvage.lostKeys.end());
    }

    // DataPath() throws in a world without a data folder, so there the store cannot be made and
    // every function here throws.
    std::string path = DataPath("preferences.json");
    std::vector<std::string> lost;
    std::map<std::string, Value, std::less<>> values;
    bool changed = false;
};

}  // namespace

bool Has(std::string_view key) {
    // The pointers are tested, not the values, so a stored 0 or empty text counts as present.
    return Global<Store>().Find<int>(key) || Global<Store>().Find<std::string>(key);
}

bool HasText(std::string_view key) {
    return Global<Store>().Find<std::string>(key);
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
const std::vector<std::string>& Unreadable() {
    return Global<Store>().Lost();
}

std::vector<std::string> KeysStartingWith(std::string_view prefix) {
    std::vector<std::string> keys;
    // Keys with the same prefix lie side by side in the sorted map. With "a", "ab", "abc" and "b",
    // the prefix "ab" starts at "ab" and stops at "b"; an empty prefix gives every key.
    for (auto entry = Global<Store>().Values().lower_bound(prefix);
         entry != Global<Store>().Values().end() && entry->first.starts_with(prefix); ++entry)
        keys.push_back(entry->first);
    return keys;
}
void Clear() {
    Global<Store>().Change().clear();
}
bool Save() {
    return Global<Store>().Save();
}

}  // namespace ember::Preferences
