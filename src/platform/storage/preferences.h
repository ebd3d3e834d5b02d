#pragma once

#include <string>
#include <string_view>

// Small values kept beside the save. A key holds an integer or a text; asked for as the other, it gives
// the fallback. Changes reach the disk with Save(), and when the world ends.
namespace ember::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void Clear();
// False, with a logged warning, when the file could not be written.
bool Save();

}  // namespace ember::Preferences
