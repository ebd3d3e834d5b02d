#pragma once

#include "platform/core/json.h"

namespace ember {

// assets/settings.json, with the data folder's settings.json (if any) laid over it.
// Throws DataError when either is malformed, or the player's has an unknown key, a value of another type or a number
// out of range.
const Json& Settings();

}  // namespace ember
