#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"

namespace ember {

// What a JSON file that no longer parses still shows whole, in its outermost object or list; what is nested deeper
// belongs to a member of its own and is not taken apart.
struct Salvage {
    // Each quoted key followed by a colon, a text or a whole number, and a comma or a closing brace.
    std::vector<std::pair<std::string, Json>> members;
    // The keys of all other members; of a key cut short, what is left of it.
    std::vector<std::string> lostKeys;
    // Every text in quotes, keys included.
    std::vector<std::string> texts;
};

Salvage SalvageJson(std::string_view text);

}  // namespace ember
