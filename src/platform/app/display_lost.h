#pragma once

#include <functional>

namespace ember {

// From now on, when the connection to the X server breaks under the game, as when the desktop session ends before the
// game was closed, `save` runs before the process ends as it would have, with status 1.
void SaveWhenTheDisplayIsLost(std::function<void()> save);

}  // namespace ember
