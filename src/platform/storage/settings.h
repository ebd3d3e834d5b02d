#pragma once

#include "platform/core/json.h"

namespace ember {

// assets/settings.json, with the data folder's settings.json (if any) laid over it.
// Throws DataError when either is malformed, or the player's has an unknown key or a value of another type.
const Json& Settings();

}  // namespace ember
