#pragma once

#include <string_view>

#include "platform/storage/preferences.h"

// The ad module's use of the preferences: every write is saved at once.
namespace ember::PAdModule::DataHelper {

using Preferences::GetInt;
using Preferences::GetString;

inline void SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
    Preferences::Save();
}

inline void SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
    Preferences::Save();
}

// Returns the new count.
inline int CountUp(std::string_view key) {
    SetInt(key, GetInt(key) + 1);
    return GetInt(key);
}

// True the first time that it is asked about the key on this installation.
inline bool FirstTime(std::string_view key) {
    if (GetInt(key) != 0) return false;
    SetInt(key, 1);
    return true;
}

}  // namespace ember::PAdModule::DataHelper
