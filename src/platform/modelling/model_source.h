#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace ember {

// What a model file and its bases say about one thing, oldest first. The layers stay apart, so that an error names the
// file that holds it.
struct Entry {
    std::string name;
    std::vector<Json> layers;

    // From the newest layer that has the key.
    Json operator[](std::string_view key) const;
    const Json& Newest() const { return layers.back(); }
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    template <class T>
    auto Get(std::string_view key, T fallback) const {
        return Holder(key).Get(key, fallback);
    }

private:
    const Json& Holder(std::string_view key) const;
};

// Entries in the order of their first mention.
struct Table {
    std::vector<Entry> entries;

    const Entry* Find(std::string_view name) const;
    // A null drops the entry.
    void Add(const std::string& name, const Json& layer);
    void AddMembers(const Json& object);
};

// A model file together with all that it inherits.
struct ModelSource {
    // Throws DataError.
    static ModelSource Load(std::string_view name);

    Entry settings;
    Table palette, parts, points, bones, poses, clips, waves, states;
    std::map<std::string, Json> fileConditions;  // per state, the "when" of the file that introduced it
    float scale = 1;
};

}  // namespace ember
