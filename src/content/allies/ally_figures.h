#pragma once

#include <string_view>

namespace ember {

class Json;

// A follower's row of assets/tables/allies.json, by its kind ("Knight", "skeleton_king", "drone").
Json AllyFigures(std::string_view kind);
// How fast every follower runs.
float AllyRunSpeed();

}  // namespace ember
