#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

// The files that ship with the game. They are found from the program's own place: in
// ../share/emberdelve when installed, and through links that the build makes beside it otherwise.
namespace ember {

// `path` is relative to assets/, with its ending.
std::string AssetPath(std::string_view path);
bool AssetExists(std::string_view path);
// These two throw DataError. Neither caches: keep what you make of the file instead.
std::string ReadAsset(std::string_view path);
Json LoadAsset(std::string_view path);
// The JSON files in and below a folder, sorted, relative to it and without their ending: "enemies/orc".
std::vector<std::string> ListAssets(std::string_view folder);

// A file that the build generated or fetched, such as "music/crypt.wav".
std::string BakedPath(std::string_view path);

}  // namespace ember
