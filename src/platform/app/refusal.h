#pragma once

#include <string>

namespace ember {

// Tells the player, in one line, why the game cannot start: on standard error, and in a message window that waits for
// them when there is a display to show it on.
void TellWhyItCannotStart(const std::string& line);

}  // namespace ember
