#pragma once

#include <string>
#include <string_view>

#include "platform/core/json.h"

// Forgiving reads from JSON that came from outside: none of them throws. `dict` may be anything, or missing.
namespace ember::PubSDK::JsonExtension {

// A missing value unless the text is a JSON object.
Json ParseObject(std::string_view text);

// A member that is no string is written back as JSON text.
std::string optString(const Json& dict, std::string_view key, std::string def = {});
// 3 and "3" both give 3.
int optInt(const Json& dict, std::string_view key, int def);
// A missing value unless the member is of that kind.
Json optJson(const Json& dict, std::string_view key);
Json optArray(const Json& dict, std::string_view key);

}  // namespace ember::PubSDK::JsonExtension
