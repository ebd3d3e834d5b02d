#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small values kept beside the save. A key holds an integer or a text; asked for as the other, it gives
// the fallback. Changes reach the disk with Save(), and when the world ends.
namespace ember::Preferences {

bool Has(std::string_view key);
bool HasText(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
// Every key that begins so, in order.
std::vector<std::string> KeysStartingWith(std::string_view prefix);
void Clear();
// The keys of the members that the file held and that could not be read: of another type, or too damaged to be
// found whole; an empty key stands for a file that does not parse. They are dropped, and a copy of the file is kept.
const std::vector<std::string>& Unreadable();
// False, with a logged warning, when the file could not be written.
bool Save();

}  // namespace ember::Preferences
